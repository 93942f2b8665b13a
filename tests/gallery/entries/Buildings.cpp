/*
 * Stages the windows of buildings, production, research and base status. `open` brings up the
 * window with its arguments, `openBuilding` does so for the building of a slot, and `unfold` opens
 * a row whose buttons a later tap may need. Shots that differ from the sample base change the
 * server's state: a change that is pushed can follow the opening of the window, while one that is
 * only stored needs a restart before it.
 */
#include "app/data/player/Player.h"
#include "command/windows/BuildWindows.h"
#include "gallery/Gallery.h"
#include "server/activities/Activities.h"
#include "server/buffs/Buffs.h"
#include "server/buildings/Research.h"
#include "server/core/Calendar.h"
#include "support/ArmyStage.h"

namespace ironshoal {
namespace {

// A slot index for `getBuildByIndex`, not a kind of building.
constexpr int OIL_WELL = 19;
// A slot as well, given directly to the window that offers buildings for it.
constexpr int EMPTY_SITE = 22;
/// Longer than the fight value's banner stays for a figure of seven digits.
constexpr double FIGHT_VALUE_BANNER_TIME = 2.5;

using gallery::open;

// The login has to come first, because the building is looked up in the player's data while the
// window's arguments are being built.
void openBuilding(Driver& game, int slot) {
    game.login();
    display::showWindow(windows::BuildSourceWindow, {Player::getInstance().getBuildByIndex(slot)});
}

// Rows count from 0, so the default unfolds the first one and 3 the fourth. The half second lets
// the row open before the picture or the next tap, which may be for a button inside it.
void unfold(Driver& game, int row = 0) {
    game.tap("btn_expand", row);
    game.advance(0.5);
}

} // namespace

SHOT(BuildBaseWindow) {
    open(game, windows::BuildBaseWindow);
}

SHOT(BuildBaseWindow_about) {
    open(game, windows::BuildBaseWindow);
    game.tap("button_page_2");
}

SHOT(BuildBaseWindow_atOnce) {
    open(game, windows::BuildBaseWindow);
    game.tap("button_build_speedup");
}

SHOT(BuildSourceWindow) {
    openBuilding(game, OIL_WELL);
}

SHOT(BuildSourceWindow_rising) {
    openBuilding(game, BUILD_INDEX_4);
}

SHOT(BuildSourceWindow_speedUp) {
    openBuilding(game, BUILD_INDEX_4);
    game.tap("button_build_speedup");
}

SHOT(BuildSourceChooseWindow) {
    open(game, windows::BuildSourceChooseWindow, {EMPTY_SITE});
    unfold(game);
}

SHOT(BuildMachineWindow) {
    open(game, windows::BuildMachineWindow, {BUILD_INDEX_8, BuildMachineArguments::Produce});
}

SHOT(BuildMachineWindow_order) {
    open(game, windows::BuildMachineWindow, {BUILD_INDEX_7, BuildMachineArguments::Produce});
    unfold(game);
}

SHOT(BuildMachineWindow_atOnce) {
    open(game, windows::BuildMachineWindow, {BUILD_INDEX_7, BuildMachineArguments::Produce});
    // The button for finishing at once is tapped only after the row is unfolded.
    unfold(game);
    game.tap("btn_quickproduct");
}

SHOT(BuildMachineWindow_jobs) {
    // Slot 7 stands for a factory with jobs and slot 8, in the next shot, for one without; both
    // depend on what the sample base has in production.
    open(game, windows::BuildMachineWindow, {BUILD_INDEX_7, BuildMachineArguments::InProduction});
}

SHOT(BuildMachineWindow_noJobs) {
    open(game, windows::BuildMachineWindow, {BUILD_INDEX_8, BuildMachineArguments::InProduction});
}

SHOT(BuildRemouldWindow) {
    open(game, windows::BuildRemouldWindow, {BuildRemouldArguments::Remould});
    unfold(game, 3);
}

SHOT(BuildProduceWindow) {
    open(game, windows::BuildProduceWindow);
}

SHOT(BuildProduceWindow_order) {
    open(game, windows::BuildProduceWindow, {BuildProduceArguments::Produce});
    unfold(game);
}

SHOT(BuildProduceWindow_jobs) {
    open(game, windows::BuildProduceWindow, {BuildProduceArguments::InProduction});
}

SHOT(BuildTechnologyWindow) {
    open(game, windows::BuildTechnologyWindow, {BuildTechnologyArguments::Research});
}

SHOT(BuildTechnologyWindow_info) {
    open(game, windows::BuildTechnologyWindow, {BuildTechnologyArguments::Research});
    game.tap("btn_info");
}

SHOT(BuildTechnologyWindow_topLevel) {
    open(game, windows::BuildTechnologyWindow, {BuildTechnologyArguments::Research});
    arrangeOnServer(game, [](server::Context& context) {
        // Technology 1 is raised in the server's state, and the push then tells the running
        // client. Without the push the open window would go on showing the old level.
        context.state<server::Research>().levels[1] = MAX_TECHNOLOGY_LEVEL;
        server::pushTechnology(context, 1);
    });
    // The fight value's banner that the new level brings has gone by the time a player reads the card.
    game.advance(FIGHT_VALUE_BANNER_TIME);
    game.tap("btn_info");
}

SHOT(MISOWindow) {
    open(game, windows::MISOWindow);
}

SHOT(BaseStatusWindow) {
    open(game, windows::BaseStatusWindow);
}

SHOT(BaseStatusWindow_boosts) {
    open(game, windows::BaseStatusWindow);
    unfold(game, 1);
}

SHOT(BaseStatusWindow_buffs) {
    open(game, windows::BaseStatusWindow, {BaseStatusArguments::FightBuffs});
}

SHOT(BaseStatusWindow_discount) {
    constexpr int DISCOUNT = 9;
    game.login();
    arrangeOnServer(game, [](server::Context& context) {
        // The whole list is replaced by a single activity that starts from the server's present
        // time. It is edited in the store and not pushed, which is why a restart follows.
        context.store().edit<server::Activities>().listed = {{DISCOUNT, 1, context.now(), server::DAY}};
    });
    // The running game logged in before the activity was listed, so it is started afresh and the
    // window is opened in the new session.
    game.restart();
    open(game, windows::BaseStatusWindow, {BaseStatusArguments::FightBuffs});
}

SHOT(BaseStatusWindow_builds) {
    open(game, windows::BaseStatusWindow, {BaseStatusArguments::BuildStatus});
    // The buff starts with the window already open and lasts half a day, so its remaining time is
    // close to twelve hours in the picture.
    arrangeOnServer(game,
                    [](server::Context& context) { server::startBuff(context, BUFF_AUTO_BUILD, server::DAY / 2); });
}

SHOT(BaseStatusWindow_costs) {
    open(game, windows::BaseStatusWindow, {BaseStatusArguments::BuildStatus});
    game.tap("btn_info");
}

SHOT(BuffShowWindow) {
    open(game, windows::BuffShowWindow);
}

SHOT(BuffShowWindow_ranking) {
    open(game, windows::BuffShowWindow);
    game.tap("btn_rank");
}

} // namespace ironshoal
