/// Times the frames of whatever map is on screen while one finger moves over it.
#pragma once

#include "bench/Bench.h"
#include "engine/Director.h"
#include "engine/Screen.h"
#include "framework/GlobalEnum.h"
#include "support/Driver.h"

#include <cmath>
#include <numeric>

namespace ironshoal::bench {

/// The milliseconds of each frame: our own update and draw calls, and those with the device's work.
struct FrameTimes {
    std::vector<double> own;
    std::vector<double> whole;

    /// The mean frame, in barest frames.
    double ratio() const {
        const double mean = std::accumulate(whole.begin(), whole.end(), 0.0) / static_cast<double>(whole.size());
        return mean / figure("frame_floor_ms");
    }
};

/// The finger comes down in the middle of the screen and goes round and round.
inline FrameTimes dragInCircles(Driver& game, double radius) {
    constexpr int WARM_UP = 30;
    constexpr int FRAMES = 600;
    constexpr int FINGER = 0;
    constexpr double RADIANS_PER_FRAME = 0.05;
    auto& director = Director::getInstance();
    const Vec2 start = UI_VSIZE().center();
    director.getTouches().press(FINGER, start);

    FrameTimes times;
    for (int frame = -WARM_UP; frame < FRAMES; ++frame) {
        const double angle = frame * RADIANS_PER_FRAME;
        const double own = millisecondsPer(1, [&] {
            director.getTouches().move(FINGER, start + Vec2(std::cos(angle), std::sin(angle)) * radius);
            game.step();
            game.screen().render(director);
        });
        const double device = millisecondsPer(1, [&] {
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

} // namespace ironshoal::bench
