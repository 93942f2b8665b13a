#include "app/data/map/MapGrid.h"
#include "bench/DraggedFrames.h"
#include "bench/Measures.h"
#include "bench/RealPace.h"
#include "command/Jump.h"
#include "uiscript/view/world/WorldView.h"

namespace ironshoal {
namespace {

using bench::draw;
using bench::residentMegabytes;

void enterWorld(Driver& game) {
    game.login();
    Command::returnToMap(MainView::World);
    game.settle();
}

} // namespace

/// The circle is wide enough for the blocks to leap both ways in every round.
BENCH(frame_map_ratio) {
    Driver game({.sample = true});
    enterWorld(game);
    return bench::dragInCircles(game, 500).ratio();
}

/// The map around the sample's base, where one of its fleets sails and another gathers.
BENCH(cpu_world_percent) {
    bench::asThePlayerHasIt();
    Driver game({.sample = true});
    enterWorld(game);
    return bench::cpuPercent(game, "WorldView");
}
BENCH_RATIO(cpu_world_floor_ratio, cpu_world_percent, cpu_floor_percent);

/// From the north-west corner to the south-east one, with a frame drawn after every stroke.
BENCH(map_rss_growth_mb) {
    constexpr Vec2 STROKE{-2 * MAP_CELL_WIDTH, 2 * MAP_CELL_HEIGHT};
    Driver game({.sample = true});
    enterWorld(game);
    WorldViewInstance()->gotoPosition({0, 0});
    game.settle();
    draw(game);
    const double before = residentMegabytes();
    const Vec2 from = UI_VSIZE().center() - STROKE * 0.5;
    while (!game.has("cell_599_599")) {
        game.drag(from, from + STROKE, 0.1);
        draw(game);
    }
    return residentMegabytes() - before;
}

} // namespace ironshoal
