#include "app/config/GameConstants.h"
#include "bench/Bench.h"
#include "bench/Measures.h"
#include "command/windows/ActivityWindows.h"
#include "command/windows/ArmyWindows.h"
#include "command/windows/BuildWindows.h"
#include "command/windows/CombatWindows.h"
#include "command/windows/SocialWindows.h"
#include "command/windows/SystemWindows.h"
#include "framework/display.h"
#include "framework/window/WindowManager.h"

namespace ironshoal {
namespace {

using Opener = std::function<void()>;

template <class... Keys>
std::vector<Opener> openersOf(Keys... keys) {
    return {[keys] { display::showWindow(keys); }...};
}

/// Every window that opens without a record of its own, and the camp's page of orders.
std::vector<Opener> everydayWindows() {
    using namespace windows;
    auto all = openersOf(ActivityEntranceWindow, DailyAwardWindows, taskMainWindow, propMainWindow, VipWindow,
                         rachargeWindow, armyScene, UniverseLabWindow, EquipmentWindow, EquipStorageWindow,
                         EquipLotteryWindow, BaseStatusWindow, BuffShowWindow, MISOWindow, BuildBaseWindow,
                         BuildRemouldWindow, BuildProduceWindow, BuildTechnologyWindow, campaignScene, FavoriteWindow,
                         PvpWindow, PvpMailWindow, rankMainWindow, mailMainWindow, mailSendWindow, ChatWindow,
                         PlayerInfoWindow, HonorWindow, HonourShopWindow, teamManageWindow, teamScienceWindow,
                         TeamSignWindow, TeamShopWindow, systemMainWindow, HelpsystemWindow, funguideMainWindow);
    all.push_back([] { display::showWindow(BuildMachineWindow, {BUILD_INDEX_7, BuildMachineArguments::Produce}); });
    return all;
}

/// Opens and closes so many windows on the sample base. Gives the milliseconds from each call to its first picture.
std::vector<double> visitWindows(Driver& game, std::size_t count) {
    const auto windows = everydayWindows();
    std::vector<double> times;
    for (std::size_t visit = 0; visit < count; ++visit) {
        times.push_back(bench::millisecondsPer(1, [&] {
            windows[visit % windows.size()]();
            game.step();
            bench::draw(game);
        }));
        game.settle();
        bench::draw(game);
        WindowManager::getInstance().clsoeAllWindow();
        game.step();
    }
    return times;
}

/// Loads every window's art and layout.
void warmUp(Driver& game) {
    game.login();
    visitWindows(game, 2 * everydayWindows().size());
}

} // namespace

BENCH(window_open_p99_ms) {
    Driver game({.sample = true});
    warmUp(game);
    auto times = visitWindows(game, 400);
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}

BENCH(window_rss_growth_mb) {
    Driver game({.sample = true});
    warmUp(game);
    const double before = bench::residentMegabytes();
    visitWindows(game, 1000);
    return bench::residentMegabytes() - before;
}

} // namespace ironshoal
