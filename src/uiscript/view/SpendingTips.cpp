/*
 * Guards what the player buys with diamonds: it checks the balance, asks for consent unless the
 * player has silenced the question, and offers a recharge when diamonds are short. Build queues
 * and energy each choose between selling one more, pointing to the VIP window and reporting that
 * no more can be had. Energy goes through the general confirmation, while a queue has its own
 * dialog and checks the balance after the answer. Purchases are sent only from handlers bound to
 * the manager, so they can finish after the asking screen is gone.
 */
#include "uiscript/view/TipsManager.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/build/BuildConnects.h"
#include "app/connect/ginger/GingerConnects.h"
#include "app/connect/player/PlayerConnects.h"
#include "app/data/building/BuildingBox.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "command/windows/ActivityWindows.h"
#include "framework/Format.h"
#include "framework/display.h"

namespace ironshoal {
namespace {

constexpr int BUY = 1054;
constexpr int CONFIRM_SPENDING = 10013;
constexpr int DIAMONDS_SHORT = 10014;
constexpr int QUEUES_NEED_VIP = 10036;
constexpr int QUEUE_OFFER = 10037;
constexpr int ENERGY_OFFER = 10061;
constexpr int ENERGY_NEEDS_VIP = 10062;
constexpr int ENERGY_SOLD_OUT = 10063;
constexpr int QUEUES_SOLD_OUT = 10068;

/// Keeps a dialog above those that open after it.
constexpr int TOP_PRIORITY = 0;
constexpr float QUEUE_LEADING = 5;

/// These dialogs belong to no screen, and so outlive the one that asked for them.
template <class Function>
auto always(Function function) {
    return handler(&TipsManager::getInstance(), std::move(function));
}

auto opensVipWindow() {
    return always([] { display::showWindow(windows::VipWindow); });
}

// A dialog handed in by the caller keeps its text and looks, but its priority and both handlers
// are replaced, so confirming leads to the recharge window. With a cost of 500 and 320 diamonds,
// the default text names 500 and the missing 180.
void offerRecharge(std::int64_t cost, std::optional<PopOptions> own) {
    const auto shortfall = cost - Player::getInstance().diamond();
    PopOptions dialog = own.value_or(
        PopOptions{.info = display::trans(DIAMONDS_SHORT, thousandsFormat(cost), thousandsFormat(shortfall)),
                   .flag = PopButtons::Both,
                   .mask = true});
    dialog.priority = TOP_PRIORITY;
    dialog.callback = {};
    dialog.onConfirm = always([] { display::showWindow(windows::rachargeWindow); });
    display::showPop(std::move(dialog));
}

void askBeforeSpending(PopOptions dialog, const Callback<>& action) {
    dialog.noprop = true;
    // `action` is attached only to a dialog without handlers. One that brings either handler is
    // shown with them unchanged, and `action` is then not run from here.
    if (!dialog.callback && !dialog.onConfirm) {
        dialog.priority = TOP_PRIORITY;
        // The action is captured by value because the dialog is answered after this call has
        // returned.
        dialog.onConfirm = always([action](bool neverAgain) {
            if (neverAgain) {
                display::saveKey(TipsManager::CONSUMER_TIPS, "true");
            }
            action();
        });
    }
    display::showPop(std::move(dialog));
}

// Runs after the player has confirmed, so it reads the balance again, which may have changed while
// the dialog was open. When it is short, diamondTip makes the same comparison and ends in the
// recharge offer.
void buyBuildQueue(int price, const Callback<>& bought) {
    if (Player::getInstance().diamond() < price) {
        TipsManager::diamondTip(price);
        return;
    }
    ConnectManager::connect<BuyBuildQueueConnect>(always([bought](int result) {
        // Only result 0 counts as bought; any other result leaves the callback uncalled.
        if (result == 0) {
            bought();
        }
    }));
}

} // namespace

void TipsManager::diamondTip(std::int64_t cost, Callback<> action, std::optional<PopOptions> confirmation,
                             std::optional<PopOptions> shortage) {
    // The balance comes first, so the recharge offer appears even when confirmations are silenced.
    // A balance equal to the cost is enough.
    if (Player::getInstance().diamond() < cost) {
        offerRecharge(cost, std::move(shortage));
    } else if (display::getKey(CONSUMER_TIPS) != "true") {
        askBeforeSpending(
            confirmation.value_or(PopOptions{.info = display::trans(CONFIRM_SPENDING, cost), .flag = PopButtons::Both}),
            action);
    } else if (action) {
        action();
    } else if (confirmation) {
        confirmation->callback(FLAG_OK);
        confirmation->onConfirm(false);
    }
}

bool TipsManager::tipBuyBuildQueue(Callback<> bought) {
    const auto& player = Player::getInstance();
    // With 2 queues and 1 build running there is room, and `bought` is dropped uncalled. With 2
    // running the offer opens and false is returned before the player has answered, so the caller
    // must continue from `bought`.
    if (player.island().getBuildBox().getOnbuildLength() < player.getBuildCount()) {
        return true;
    }
    offerBuildQueue(PopColor::Red, std::move(bought));
    return false;
}

void TipsManager::offerBuildQueue(PopColor buyButton, Callback<> bought) {
    const auto& player = Player::getInstance();
    const int owned = player.getBuildCount();
    const int most = player.getMaxBuildCount();
    // A sale needs both room below the maximum and a price. If either is missing, the VIP level
    // decides between a plain message and the way to the VIP window.
    if (const auto price = player.getBuildqueueCost(); owned < most && price) {
        display::showPop({.info = display::trans(QUEUE_OFFER, owned, most, *price),
                          .flag = PopButtons::Both,
                          .confirmtext = BUY,
                          .confirtype = buyButton,
                          .leader = QUEUE_LEADING,
                          .onConfirm = always([price, bought] { buyBuildQueue(*price, bought); })});
    } else if (player.checkVIPMax()) {
        display::showMsg(QUEUES_SOLD_OUT);
    } else {
        display::showPop({.info = display::trans(QUEUES_NEED_VIP, player.vipLevel(), player.vipLevel(), most),
                          .leader = QUEUE_LEADING,
                          .onConfirm = opensVipWindow()});
    }
}

void TipsManager::gingerBuyTips() {
    const auto& player = Player::getInstance();
    const int purchases = player.getDailyStatus(DAILY_ENERGY_COUNT_STATUS);
    const int most = player.getMaxGingerBuyCount();
    if (purchases < most) {
        const int price = player.getBuyGingerCost();
        // The confirmation carries only text and looks, no handlers, so askBeforeSpending attaches
        // the purchase to it. The same purchase runs directly when confirmations are silenced.
        diamondTip(price, always([] { ConnectManager::connect<BuyGingerConnect>(); }),
                   PopOptions{.info = display::trans(ENERGY_OFFER, purchases, most, price),
                              .flag = PopButtons::Both,
                              .htype = ALIGN_LEFT});
    } else if (player.checkVIPMax()) {
        display::showPop({.info = ENERGY_SOLD_OUT, .color = COLOR_RED});
    } else {
        display::showPop({.info = display::trans(ENERGY_NEEDS_VIP, player.vipLevel(), most),
                          .flag = PopButtons::Both,
                          .htype = ALIGN_LEFT,
                          .onConfirm = opensVipWindow()});
    }
}

} // namespace ironshoal
