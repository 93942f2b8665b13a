/*
 * Builds a window of two tabs and puts an exclamation mark on each tab whose award is waiting. The
 * marks and the pages are both read from the player's data, so nothing about the awards is stored
 * here. The base window asks for a page through createPageByIndex, and the two events or a return
 * to the window bring the marks up to date.
 */
#include "uiscript/window/activity/daily/DailyAwardWindows.h"

#include "app/data/EventType.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "engine/Button.h"
#include "framework/Language.h"
#include "uiscript/control/exclamationExtend.h"
#include "uiscript/window/activity/daily/DailySignCanvas.h"
#include "uiscript/window/activity/daily/SearchTreasureCanvas.h"

namespace ironshoal {
namespace {

constexpr int TEXT_TITLE = 1163;
constexpr int TEXT_TREASURE = 1164;
constexpr int TEXT_SIGN_IN = 1165;

} // namespace

void DailyAwardWindows::init() {
    baseTwoMenuWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    setMenuTitlebyIndex(DailyAwardArguments::Treasure, display::trans(TEXT_TREASURE));
    setMenuTitlebyIndex(DailyAwardArguments::SignIn, display::trans(TEXT_SIGN_IN));
    // Each event can change one mark, but markTabs works out both, so it does not matter which of
    // them arrives.
    addEvent(COMMAND_DAILYSIGN_UPDATE, handler(this, &DailyAwardWindows::markTabs));
    addEvent(COMMAND_LUCKYCOIN_COUNT_CHANGE, handler(this, &DailyAwardWindows::markTabs));
    markTabs();
    playerUIEffect();
}

/// The window above has usually sold diamonds or the card.
void DailyAwardWindows::reshow() {
    markTabs();
    refreshCurrentPage();
}

Ref<Page> DailyAwardWindows::createPageByIndex(int tab) {
    if (tab == DailyAwardArguments::Treasure) {
        return create<SearchTreasureCanvas>();
    }
    return create<DailySignCanvas>();
}

void DailyAwardWindows::markTabs() {
    const auto& player = Player::getInstance();
    // Lucky coins alone decide this mark; diamonds that would pay for a search do not set it.
    exclamationExtend::showExclamation(*getMenuBtnByIndex(DailyAwardArguments::Treasure),
                                       player.bundle().getPropCount(ITEM_LUCKY_COIN) > 0);
    exclamationExtend::showExclamation(*getMenuBtnByIndex(DailyAwardArguments::SignIn),
                                       player.getDailyStatus(DAILY_IS_SIGNED) == 0);
}

} // namespace ironshoal
