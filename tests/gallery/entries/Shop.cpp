/*
 * Stages the item, task, recharge, VIP and daily award windows. A shot logs in, puts the player or
 * the server into the state it needs, opens the window and then taps its way to a page or detail.
 * State is arranged before the window opens so that it is drawn from it, and taps go from the
 * outer tab inwards, since inner buttons belong to the page chosen before them.
 */
#include "gallery/Gallery.h"

#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "command/windows/ActivityWindows.h"
#include "framework/display.h"
#include "support/ShopStage.h"

namespace ironshoal {
namespace {

SHOT(propMainWindow_bag) {
    game.login();
    display::showWindow(windows::propMainWindow);
}

SHOT(propMainWindow_empty) {
    game.login();
    for (const auto& item : Player::getInstance().bundle().getPropsbyType(1)) {
        // A count of 0 uses up each item of type 1 in the player's bundle, which leaves the first
        // page of the bag empty when the window opens.
        Player::getInstance().bundle().modifProp(item->sid, 0);
    }
    display::showWindow(windows::propMainWindow);
}

SHOT(propMainWindow_shop) {
    game.login();
    display::showWindow(windows::propMainWindow, {PropArguments::Shop});
    game.tap("second_4");
}

/// The sample base's own sale, which `DiscountsActivityWindow` shows.
SHOT(propMainWindow_discount) {
    game.login();
    display::showWindow(windows::propMainWindow, {PropArguments::Shop});
    game.tap("second_2");
}

SHOT(taskMainWindow) {
    game.login();
    display::showWindow(windows::taskMainWindow);
}

SHOT(taskMainWindow_details) {
    game.login();
    display::showWindow(windows::taskMainWindow);
    game.tap("btn_info");
}

SHOT(taskMainWindow_daily) {
    game.login();
    display::showWindow(windows::taskMainWindow);
    game.tap("button_page_2");
}

SHOT(taskMainWindow_starAward) {
    game.login();
    display::showWindow(windows::taskMainWindow);
    game.tap("button_page_2");
    game.tap("btn_look");
}

SHOT(taskMainWindow_achievements) {
    game.login();
    display::showWindow(windows::taskMainWindow);
    game.tap("button_page_3");
}

SHOT(taskMainWindow_achievementDetails) {
    game.login();
    display::showWindow(windows::taskMainWindow);
    game.tap("button_page_3");
    // The second tab belongs to the third page, so the page has to be turned first; the details
    // button is then that of a row in this tab.
    game.tap("second_2");
    game.tap("btn_info");
}

SHOT(rachargeWindow) {
    game.login();
    display::showWindow(windows::rachargeWindow);
}

SHOT(rachargeWindow_first) {
    // Takes the place of the plain login, so that the activity is already running when the player
    // comes in.
    loginDuring(game, FIRST_CHARGE_ACTIVITY);
    // Resets the status of the first charge, which the sample base may have used up, before the
    // window reads it.
    Player::getInstance().setStatus(STATUS_FIRST_CHARGE, 0);
    display::showWindow(windows::rachargeWindow);
}

SHOT(VipWindow) {
    game.login();
    display::showWindow(windows::VipWindow);
}

/// The last VIP level, with its bar full.
SHOT(VipWindow_top) {
    game.login();
    arrangeOnServer(game, [](server::Context& context) {
        // The last row is taken for the highest level, so the table must stay in rising order.
        const VipRow& top = context.tables().vip_config.rows().back();
        // Only the difference to the full bar is charged. If the last row had 1000 and 500 and the
        // player had already charged 300, this would add 1200 and bring the total to 1500. The
        // total is read from the profile, so the shot holds whatever the sample base has charged.
        server::addCharge(context, top.diamond + top.diamondup - context.peek<server::Profile>().charge);
    });
    display::showWindow(windows::VipWindow);
}

SHOT(DailyAwardWindows_treasure) {
    game.login();
    display::showWindow(windows::DailyAwardWindows);
}

SHOT(DailyAwardWindows_signIn) {
    game.login();
    display::showWindow(windows::DailyAwardWindows, {DailyAwardArguments::SignIn});
}

/// The sample base signs in for the day that `DailyAwardWindows_signIn` offers, with a monthly card.
SHOT(DailyAwardWindows_signed) {
    game.login();
    // The monthly card has to be active before the signing in, as it is meant to count for that
    // day's award.
    arrangeOnServer(game,
                    [](server::Context& context) { server::startBuff(context, BUFF_VIP_MONTH, 12 * server::DAY); });
    display::showWindow(windows::DailyAwardWindows, {DailyAwardArguments::SignIn});
    game.tap("btn_sign");
    // Signing in brings up a dialog over the window, and this tap dismisses it.
    game.tap("MUIAlter");
    // Waits until the dialog has really gone instead of for a fixed time, so that no trace of its
    // closing is left in the picture.
    game.waitUntil([&] { return !game.has("MUIAlter"); });
}

} // namespace
} // namespace ironshoal
