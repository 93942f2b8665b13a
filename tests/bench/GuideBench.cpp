#include "bench/Bench.h"
#include "bench/RealPace.h"
#include "support/GuidePlay.h"

namespace ironshoal {

/// A new commander, past the opening fight, on the camp's page with the guide's arrow pointing at its build button.
BENCH(cpu_guide_window_percent) {
    bench::asThePlayerHasIt();
    Driver game;
    guided::resumeAt(game, GuideSteps::CAMP.steps[0]);
    guided::playTo(game, GuideSteps::CAMP_BUILD);
    return bench::cpuPercent(game, "guide_target");
}
BENCH_RATIO(cpu_guide_window_floor_ratio, cpu_guide_window_percent, cpu_floor_percent);

} // namespace ironshoal
