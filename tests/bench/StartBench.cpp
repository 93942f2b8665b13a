#include "app/Presenter.h"
#include "base/Resources.h"
#include "bench/Bench.h"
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

/// What every scenario pays before it begins.
BENCH(test_login_ms) {
    Driver().step(); // The first of a process also reads the tables.
    return bench::millisecondsPer(5, [] { Driver({.sample = true}).login(); });
}

} // namespace ironshoal
