#include "bench/Bench.h"
#include "bench/Measures.h"
#include "engine/Director.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "framework/display.h"
#include "support/Driver.h"
#include "support/SampleWindows.h"

#include <ctime>

namespace ironshoal {

/// What the machine takes for the barest frame: one scaled full-screen image, presented.
BENCH(frame_floor_ms) {
    constexpr int FRAMES = 120;
    const Driver game;
    const auto image = create<Sprite>("res/images/logo960x640.png");
    display::getRunningScene()->enclose(image);
    int frame = 0;
    const auto present = [&] {
        // A bare loop scales its image anew at every frame; at a steady size our renderer would keep a scaled copy.
        image->setSize({UI_VSIZE().w + ++frame % 2, UI_VSIZE().h});
        bench::draw(game);
    };
    present();
    return bench::millisecondsPer(FRAMES, present);
}

/// The real frame loop, with a still window open.
BENCH(idle_cpu_percent) {
    constexpr int FRAMES = 180;
    Driver game;
    sample::registerWindows();
    display::showWindow(sample::THREE_TABS);
    game.settle();
    game.screen().present(Director::getInstance());

    const auto cpuAtStart = std::clock();
    const double elapsed = bench::millisecondsPer(1, [&] {
        game.screen().run(Director::getInstance(), [&, frame = 0]() mutable {
            game.step();
            if (++frame == FRAMES) {
                game.screen().stop();
            }
        });
    });
    const double cpu = 1000.0 * static_cast<double>(std::clock() - cpuAtStart) / CLOCKS_PER_SEC;
    return 100 * cpu / elapsed;
}

/// What every scenario pays before it begins, once the tables have been read.
BENCH(application_start_ms) {
    { const Driver first; }
    return bench::millisecondsPer(5, [] { const Driver game; });
}

} // namespace ironshoal
