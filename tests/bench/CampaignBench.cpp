#include "bench/Bench.h"
#include "bench/RealPace.h"
#include "command/windows/CombatWindows.h"
#include "framework/display.h"

namespace ironshoal {
namespace {

/// The sample base's campaign map, scrolled to its current chapter.
void openCampaign(Driver& game) {
    game.login();
    display::showWindow(windows::campaignScene);
    game.waitFor("campaignScene");
}

} // namespace

/// The campaign map left alone: its rings turn, its stars twinkle and the current chapter's swords pulse.
BENCH(cpu_campaign_percent) {
    bench::asThePlayerHasIt();
    Driver game({.sample = true});
    openCampaign(game);
    return bench::cpuPercent(game, "campaignScene");
}
BENCH_RATIO(cpu_campaign_floor_ratio, cpu_campaign_percent, cpu_floor_percent);

/// What a resource's bonus gives, in a popup over the moving map.
BENCH(cpu_campaign_bonus_percent) {
    bench::asThePlayerHasIt();
    Driver game({.sample = true});
    openCampaign(game);
    game.tap("buffImage", 1);
    return bench::cpuPercent(game, "bufferShowView");
}
BENCH_RATIO(cpu_campaign_bonus_floor_ratio, cpu_campaign_bonus_percent, cpu_floor_percent);

} // namespace ironshoal
