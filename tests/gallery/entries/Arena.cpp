/*
 * Stages the arena and ranking windows for the gallery. Each shot logs in and opens its window,
 * through `openArena` for the arena and directly for the rankings. Whatever the server should hold
 * or answer is arranged between those two steps, and a tap that leads to a page or tip comes last.
 */
#include "gallery/Gallery.h"

#include "app/connect/Port.h"
#include "command/windows/CombatWindows.h"
#include "framework/display.h"
#include "server/player/Status.h"
#include "support/ArmyStage.h"

namespace ironshoal {
namespace {

void openArena(Driver& game) {
    display::showWindow(windows::PvpWindow, {});
    game.settle();
}

} // namespace

SHOT(PvpWindow) {
    game.login();
    openArena(game);
}

SHOT(PvpWindow_waiting) {
    game.login();
    // The statuses are set on the server before the window opens, with both dates at the server's
    // present time.
    arrangeOnServer(game, [](server::Context& context) {
        setStatus(context, DAILY_JJC_FIGHT_TIMES, 11);
        setStatus(context, DAILY_JJC_FIGHT_DATE, context.now());
        setStatus(context, STATUS_PVP_AWARD_GET_DATE, context.now());
    });
    openArena(game);
}

SHOT(PvpWindow_awards) {
    game.login();
    openArena(game);
    game.tap("btn_awardtip");
}

SHOT(PvpWindow_ranking) {
    game.login();
    openArena(game);
    game.tap("button_page_2");
}

SHOT(PvpWindow_formation) {
    game.login();
    openArena(game);
    game.tap("button_page_3");
}

SHOT(PvpWindow_firstVisit) {
    game.login();
    // This must stand before `openArena`: set later, it would miss a request made as the window
    // comes up.
    game.server().answer({Port::PVP_PORT, 1}, {0, 0, 0});
    openArena(game);
}

SHOT(rankMainWindow) {
    game.login();
    display::showWindow(windows::rankMainWindow, {});
}

SHOT(rankMainWindow_stars) {
    game.login();
    display::showWindow(windows::rankMainWindow, {RankArguments::Stars});
    game.tap("##2264");
}

} // namespace ironshoal
