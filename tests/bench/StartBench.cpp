#include "app/Presenter.h"
#include "base/Resources.h"
#include "bench/Bench.h"
#include "bench/Measures.h"
#include "engine/Director.h"
#include "engine/Screen.h"
#include "support/Driver.h"

namespace ironshoal {

/// A first run in real time: the embedded server, the HTTP services, the preloading and the scenes' own waits.
BENCH(start_to_login_s) {
    Screen& screen = Driver().screen();
    const SystemClock clock;
    const Log log;
    const TempFolder data;
    const double begun = clock.seconds();
    Application application(
        {.dataDir = data.path(), .shippedDir = programFolder() + "/..", .preloading = Preloading::Background});
    application.start();
    screen.run(Director::getInstance(), [&] {
        application.frame();
        if (Presenter::getInstance().runningStage() == Stage::Login) {
            screen.stop();
        }
    });
    return clock.seconds() - begun;
}

/// The whole process, with its server and its sound, after the real start and a while in the sample city.
BENCH(rss_mb) {
    constexpr int FRAMES = 120;
    setenv("SDL_AUDIODRIVER", "dummy", false);
    Driver game({.sample = true, .audio = Audio::Device, .preloading = Preloading::Background});
    game.start();
    game.screen().run(Director::getInstance(), [&] {
        game.step();
        if (game.scene() == "LoginScene") {
            game.screen().stop();
        }
    });
    game.login();
    for (int frame = 0; frame < FRAMES; ++frame) {
        game.step();
        bench::draw(game);
    }
    return bench::residentMegabytes();
}

/// What every scenario pays before it begins.
BENCH(test_login_ms) {
    Driver().step(); // The first of a process also reads the tables.
    return bench::millisecondsPer(5, [] { Driver({.sample = true}).login(); });
}

} // namespace ironshoal
