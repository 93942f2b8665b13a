#include "bench/DraggedFrames.h"

namespace ironshoal {
namespace {

bench::FrameTimes dragTheCity() {
    Driver game({.sample = true});
    game.login();
    return bench::dragInCircles(game, 100);
}

} // namespace

/// A frame of the dragged city, in barest frames.
BENCH(frame_city_ratio) {
    return dragTheCity().ratio();
}

BENCH(frame_cpu_p99_ms) {
    auto frames = dragTheCity().own;
    std::ranges::sort(frames);
    return frames[frames.size() * 99 / 100];
}

} // namespace ironshoal
