#include "bench/Bench.h"
#include "engine/Director.h"
#include "engine/Screen.h"
#include "framework/GlobalEnum.h"
#include "support/Driver.h"

#include <cmath>
#include <numeric>

namespace ironshoal {
namespace {

/// The milliseconds of each frame: our own update and draw calls, and those with the device's work.
struct FrameTimes {
    std::vector<double> own;
    std::vector<double> whole;
};

/// One finger swings the sample city round and round.
FrameTimes dragTheCity() {
    constexpr int WARM_UP = 30;
    constexpr int FRAMES = 600;
    constexpr int FINGER = 0;
    constexpr double RADIUS = 100;
    constexpr double RADIANS_PER_FRAME = 0.05;
    Driver game({.sample = true});
    game.login();
    auto& director = Director::getInstance();
    const Vec2 start = UI_VSIZE().center();
    director.getTouches().press(FINGER, start);

    FrameTimes times;
    for (int frame = -WARM_UP; frame < FRAMES; ++frame) {
        const double angle = frame * RADIANS_PER_FRAME;
        const double own = bench::millisecondsPer(1, [&] {
            director.getTouches().move(FINGER, start + Vec2(std::cos(angle), std::sin(angle)) * RADIUS);
            game.step();
            game.screen().render(director);
        });
        const double device = bench::millisecondsPer(1, [&] {
            game.screen().flip();
            game.screen().finish();
        });
        if (frame >= 0) {
            times.own.push_back(own);
            times.whole.push_back(own + device);
        }
    }
    return times;
}

} // namespace

/// A frame of the dragged city, in barest frames.
BENCH(frame_city_ratio) {
    const auto frames = dragTheCity().whole;
    const double mean = std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
    return mean / bench::figure("frame_floor_ms");
}

BENCH(frame_cpu_p99_ms) {
    auto frames = dragTheCity().own;
    std::ranges::sort(frames);
    return frames[frames.size() * 99 / 100];
}

} // namespace ironshoal
