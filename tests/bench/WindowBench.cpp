/*
 * Times and weighs the opening of windows on a sample base. Both measurements first go twice round
 * a list of openers, which logs in and gathers textures into a set, and then go round it again for
 * the figure itself. The set has to outlive the measured visits, or textures could be loaded again
 * within them.
 */
#include "app/config/GameConstants.h"
#include "bench/Bench.h"
#include "bench/Measures.h"
#include "command/windows/ActivityWindows.h"
#include "command/windows/ArmyWindows.h"
#include "command/windows/BuildWindows.h"
#include "command/windows/CombatWindows.h"
#include "command/windows/SocialWindows.h"
#include "command/windows/SystemWindows.h"
#include "engine/Sprite.h"
#include "framework/display.h"
#include "framework/window/WindowManager.h"
#include "support/SceneQuery.h"

#include <set>

namespace ironshoal {
namespace {

using Opener = std::function<void()>;
/// Keeps loaded the large pictures that a window would give up as it closes.
using Art = std::set<Ref<Texture>>;

template <class... Keys>
std::vector<Opener> openersOf(Keys... keys) {
    // The pack expands to one closure per key, in argument order, each holding its own copy of the
    // key.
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
std::vector<double> visitWindows(Driver& game, std::size_t count, Art& art) {
    const auto windows = everydayWindows();
    std::vector<double> times;
    for (std::size_t visit = 0; visit < count; ++visit) {
        // Only the opening, one step and one draw are timed; settling, gathering textures and
        // closing stay outside the figure.
        times.push_back(bench::millisecondsPer(1, [&] {
            windows[visit % windows.size()]();
            game.step();
            bench::draw(game);
        }));
        game.settle();
        bench::draw(game);
        // Textures are gathered after settling and before closing, while the window's sprites are
        // still in the scene; the set ignores repeats.
        for (const auto& node : query::shownBelow(display::getRunningScene())) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(node.get())) {
                art.insert(sprite->getSpriteFrame().texture);
            }
        }
        WindowManager::getInstance().clsoeAllWindow();
        game.step();
    }
    return times;
}

/// Loads every window's art and layout.
Art warmUp(Driver& game) {
    Art art;
    game.login();
    visitWindows(game, 2 * everydayWindows().size(), art);
    return art;
}

} // namespace

BENCH(window_open_p99_ms) {
    Driver game({.sample = true});
    // Declared after the game, so the textures are released before the game is destroyed.
    Art art = warmUp(game);
    auto times = visitWindows(game, 400, art);
    std::ranges::sort(times);
    // Of 400 sorted times this takes index 396, so the three slowest visits at most lie above it.
    return times[times.size() * 99 / 100];
}

BENCH(window_rss_growth_mb) {
    Driver game({.sample = true});
    Art art = warmUp(game);
    // Read after the warm-up, so that first loads don't count as growth; the result is negative if
    // memory shrinks.
    const double before = bench::residentMegabytes();
    visitWindows(game, 1000, art);
    return bench::residentMegabytes() - before;
}

} // namespace ironshoal
