/*
 * Registers the gallery's entries for the activity windows. Each SHOT adds its function to the map
 * during static initialization, and the body runs only when `gallery::stage` plays it. Plain
 * entries go through `visit`, which logs in before it opens the activity; those with a suffix go
 * on tapping until the window has reached the state to show.
 */
#include "gallery/Gallery.h"
#include "support/ActivityPlay.h"

namespace ironshoal {
namespace {

using enum ActivityName;

void visit(Driver& game, ActivityName name) {
    game.login();
    openActivity(game, name);
}

SHOT(ActivityEntranceWindow) {
    game.login();
    game.tap("main_activity_btn");
}

SHOT(ActivityEntranceWindow_notices) {
    game.login();
    display::showWindow(windows::ActivityEntranceWindow, {ActivityEntranceArguments::Notices});
}

SHOT(NoticeWindow) {
    game.login();
    display::showWindow(windows::ActivityEntranceWindow, {ActivityEntranceArguments::Notices});
    // The notice can be tapped only once the list has been opened on its notices.
    game.tap("##620100");
}

SHOT(DiamondGrowActivityWindow) {
    visit(game, GrowthPlan);
}

SHOT(GrowActivityWindow) {
    visit(game, LevelRace);
}

SHOT(AllianceChargeActivityWindow) {
    visit(game, AllianceTopUp);
}

SHOT(AccumulatedRechargeActivityWindow) {
    visit(game, TopUp);
}

SHOT(DailySignActivityWindow) {
    visit(game, DoubleSignIn);
}

SHOT(BattleActivityWindow) {
    visit(game, StarHunt);
}

SHOT(BattleDoubleExpWidnow) {
    visit(game, DoubleExperience);
}

SHOT(DiscountsActivityWindow) {
    visit(game, Sale);
}

SHOT(NormalSignActivityWindow) {
    visit(game, SignIn);
}

SHOT(VipSignActivityWindow) {
    visit(game, VipSignIn);
}

SHOT(DiamondLuckWindow) {
    visit(game, DiamondDraw);
}

SHOT(MapPropActvityWindow) {
    visit(game, Exchange);
}

SHOT(AdvancingGrowthWindow) {
    visit(game, TimeCuts);
}

SHOT(AllianceDonateActivityWindow) {
    visit(game, Donations);
}

SHOT(CollectActivityWindow) {
    visit(game, Haul);
}

SHOT(GrowActivityWindow_claimed) {
    visit(game, LevelRace);
    game.tap("btn_claim");
    // The toast of the claim fades from over the rows.
    game.waitUntil([&] { return !game.has("ScrollScreenMsg"); });
}

SHOT(NormalSignActivityWindow_signed) {
    visit(game, SignIn);
    game.tap("btn_claim");
    // The claim brings up a popup, which is put away so that the signed window is left in view.
    game.tap("pop_confirm");
}

/// Once today is signed, the window shows tomorrow's reward.
SHOT(DailySignActivityWindow_signed) {
    game.login();
    display::showWindow(windows::DailyAwardWindows, {DailyAwardArguments::SignIn});
    game.tap("btn_sign");
    game.tap("MUIAlter");
    // The popup must be gone before the window beneath it is closed.
    game.waitUntil([&] { return !game.has("MUIAlter"); });
    // The path picks this window's own button, since "btn_close" alone could name another
    // window's.
    game.tap("DailyAwardWindows/btn_close");
    openActivity(game, DoubleSignIn);
}

SHOT(CollectActivityWindow_goals) {
    visit(game, Haul);
    game.tap("btn_add");
}

} // namespace
} // namespace ironshoal
