#include "bench/DraggedFrames.h"
#include "bench/RealPace.h"
#include "command/Jump.h"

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

/// The sample base's city left alone, where only its ambient motion moves: the screen a player spends most time on.
BENCH(cpu_city_percent) {
    bench::asThePlayerHasIt();
    Driver game({.sample = true});
    game.login();
    return bench::cpuPercent(game, "CityView");
}
BENCH_RATIO(cpu_city_floor_ratio, cpu_city_percent, cpu_floor_percent);
BENCH_ALIAS(idle_cpu_percent, cpu_city_percent);

BENCH(cpu_island_percent) {
    bench::asThePlayerHasIt();
    Driver game({.sample = true});
    game.login();
    Command::returnToMap(MainView::Production);
    game.settle();
    return bench::cpuPercent(game, "ProductionView");
}
BENCH_RATIO(cpu_island_floor_ratio, cpu_island_percent, cpu_floor_percent);

} // namespace ironshoal
