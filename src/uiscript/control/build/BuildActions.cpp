/*
 * Checks whether an action on a building can go ahead, asks the player where needed, and then
 * sends the matching request. The functions keep no state of their own: they read the building and
 * the player afresh at each call. Answers arrive later, so callbacks are tied to the asker, and
 * those about a running construction also check that it is still the same one. Only raise() and a
 * free speedUp() can send at once.
 */
#include "uiscript/control/build/BuildActions.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/build/BuildConnects.h"
#include "app/data/building/Building.h"
#include "app/data/player/Player.h"
#include "command/windows/ActivityWindows.h"
#include "command/windows/BuildWindows.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal::BuildActions {
namespace {

constexpr int FREE_TIME = 1321;
constexpr int ASK_CANCEL = 10009;
constexpr int CENTRE_TOO_LOW = 10010;
constexpr int SHORT_OF_RESOURCES = 10011;
constexpr int ASK_SPENDING = 10013;
constexpr int ASK_AT_ONCE = 10020;
constexpr int ASK_REMOVE = 10052;
constexpr int VIP_SAVING = 10069;
constexpr float ROOMY_LEADING = 5;

void pointToCentre() {
    const auto openCentre = [] { display::showWindow(windows::BuildBaseWindow); };
    // Tied to the TipsManager singleton because raise() has no asker to pass on.
    display::showPop({.info = CENTRE_TOO_LOW, .onConfirm = handler(&TipsManager::getInstance(), openCentre)});
}

/// The construction may end, and the next begin, while its question is open.
template <class Request>
auto sendsWhileItRuns(const Owner& asker, const Ref<Building>& building) {
    // The end time at the moment of asking stands for the construction. If the building has
    // another by the time the player agrees, nothing is sent.
    return handler(&asker, [building, end = building->endtime] {
        if (building->endtime == end) {
            ConnectManager::connect<Request>(building);
        }
    });
}

template <class NewRequest, class UpgradeRequest>
void send(const Ref<Building>& building) {
    // A building at level 0 isn't built yet and needs the request for a new one; from level 1 on
    // it is an upgrade.
    if (building->level > 0) {
        ConnectManager::connect<UpgradeRequest>(building);
    } else {
        ConnectManager::connect<NewRequest>(building);
    }
}

} // namespace

bool raise(const Ref<Building>& building, Callback<> retry) {
    // The queue comes before the verdict, so a player without a free one hears of that first, even
    // if resources are short too.
    if (!TipsManager::tipBuyBuildQueue(std::move(retry))) {
        return false;
    }
    const BuildVerdict verdict = building->getCanBuild();
    switch (verdict) {
    case BuildVerdict::Allowed: send<BuildConnect, BuildLevelupConnect>(building); break;
    case BuildVerdict::CentreTooLow: pointToCentre(); break;
    case BuildVerdict::ShortOfResources: display::showMsg(SHORT_OF_RESOURCES); break;
    }
    return verdict == BuildVerdict::Allowed;
}

void raiseAtOnce(const Owner& asker, const Ref<Building>& building, Callback<> agreed) {
    // Only the centre's level stops this way of building. ShortOfResources goes on to the price
    // like Allowed.
    if (building->getCanBuild() == BuildVerdict::CentreTooLow) {
        pointToCentre();
        return;
    }
    const int price = building->getOneClickDimaondConsume();
    const auto buy = [building, agreed] {
        agreed();
        send<BuildOneKeyNewConnect, BuildOneKeyUplevelConnect>(building);
    };
    TipsManager::diamondTip(
        price, handler(&asker, buy),
        PopOptions{.info = display::trans(ASK_AT_ONCE, price), .flag = PopButtons::Both, .htype = ALIGN_LEFT});
}

void askToCancel(const Owner& asker, const Ref<Building>& building) {
    display::showPop({.info = ASK_CANCEL,
                      .flag = PopButtons::Both,
                      .confirtype = PopColor::Blue,
                      .mask = true,
                      .onConfirm = sendsWhileItRuns<BuildCancelConnect>(asker, building)});
}

bool isSpeedUpFree(const Building& building) {
    // The limit itself counts as free: with 300 free seconds, a construction with exactly 300 left
    // costs nothing.
    return building.getSurplustime() <= Player::getInstance().getFreeBuildtime();
}

void speedUp(const Owner& asker, const Ref<Building>& building) {
    if (isSpeedUpFree(*building)) {
        ConnectManager::connect<BuildSpeedupConnect>(building);
        return;
    }
    const int price = building->getSpeedupCost();
    // Rounds up, so 61 seconds count as 2 minutes and 60 as 1.
    const int minutes = (building->getSurplustime() + SECONDS_PER_MINUTE - 1) / SECONDS_PER_MINUTE;
    std::optional<PopOptions> question;
    // The saving is measured against one diamond a minute. With 10 minutes left and a price of 8,
    // the text names a saving of 2; if the price isn't below the minutes, diamondTip() gets no
    // question.
    if (minutes > price) {
        question = PopOptions{.info = display::trans(VIP_SAVING, Player::getInstance().vipLevel(), minutes - price) +
                                      '\n' + display::trans(ASK_SPENDING, price),
                              .flag = PopButtons::Both};
    }
    // The construction can finish while the dialog is open, so this request has to check the end
    // time, unlike the free one above, which is sent at once.
    TipsManager::diamondTip(price, sendsWhileItRuns<BuildSpeedupConnect>(asker, building), std::move(question));
}

void askToRemove(const Owner& asker, const Ref<Building>& building) {
    display::showPop(
        {.info = ASK_REMOVE,
         .flag = PopButtons::Both,
         .confirtype = PopColor::Blue,
         .onConfirm = handler(&asker, [building] { ConnectManager::connect<BuildRemoveConnect>(building); })});
}

bool checkOrderRoom(const Owner& asker, int slot, int fullText) {
    const Player& player = Player::getInstance();
    const int limit = player.getMaxProductCount();
    // Strictly below the limit, to leave room for one more: with a limit of 3, two orders pass and
    // three bring up the dialog.
    if (player.getBuildByIndex(slot)->getProductBox().getlength() < limit) {
        return true;
    }
    // The text behind fullText gets three arguments: the VIP level twice, then the limit.
    display::showPop({.info = display::trans(fullText, player.vipLevel(), player.vipLevel(), limit),
                      .leader = ROOMY_LEADING,
                      .htype = ALIGN_LEFT,
                      .mask = true,
                      .onConfirm = handler(&asker, [] { display::showWindow(windows::VipWindow); })});
    return false;
}

std::string freeTimeText() {
    return display::trans(FREE_TIME, Player::getInstance().getFreeBuildtime());
}

} // namespace ironshoal::BuildActions
