#include "bench/Bench.h"
#include "bench/Measures.h"
#include "bench/RealPace.h"
#include "support/Driver.h"

namespace ironshoal {

/// What the machine takes for the barest frame: one scaled full-screen image, presented.
BENCH(frame_floor_ms) {
    constexpr int FRAMES = 120;
    const Driver game;
    bench::FloorImage floor;
    const auto present = [&] {
        floor.next();
        bench::draw(game);
    };
    present();
    return bench::millisecondsPer(FRAMES, present);
}

/// The same at the real pace, sixty pictures a second: what any game pays that draws its whole screen anew.
BENCH(cpu_floor_percent) {
    Driver game;
    bench::FloorImage floor;
    return bench::cpuPercent([&] {
        game.step();
        floor.next();
    });
}

/// What every scenario pays before it begins, once the tables have been read.
BENCH(application_start_ms) {
    { const Driver first; }
    return bench::millisecondsPer(5, [] { const Driver game; });
}

} // namespace ironshoal
