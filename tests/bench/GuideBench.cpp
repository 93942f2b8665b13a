#include "app/data/player/Player.h"
#include "bench/Bench.h"
#include "bench/RealPace.h"
#include "server/player/Status.h"
#include "support/GuidePlay.h"

namespace ironshoal {

/// A new commander, past the opening fight, on the camp's page with the guide's arrow pointing at its build button.
BENCH(cpu_guide_window_percent) {
    Driver game;
    game.login();
    game.server().server().act(Player::getInstance().id(), [](server::Context& context) {
        server::setStatus(context, STATUS_GUIDE_ID, GuideSteps::CAMP.steps[0]);
    });
    game.restart();
    game.login();
    guided::playTo(game, GuideSteps::CAMP_BUILD);
    return bench::cpuPercent(game);
}
BENCH_RATIO(cpu_guide_window_floor_ratio, cpu_guide_window_percent, cpu_floor_percent);

} // namespace ironshoal
