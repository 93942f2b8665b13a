/*
 * Fills the recharge window in two steps: init draws the owned diamonds, the VIP progress and the
 * first-charge gifts and asks Cashier for the store's product list, and listProducts adds the rows
 * once the answer is there. The configured table decides which packs appear, while the store's
 * list supplies their prices and decides whether the monthly card is offered. Each row holds a
 * callback into pay, and a paid result leads back to updateFirst, which redraws everything from
 * the Player singleton.
 */
#include "uiscript/window/recharge/rachargeWindow.h"

#include "app/config/ConfigManager.h"
#include "app/config/DailyAwards.h"
#include "app/config/GameTables.h"
#include "app/config/IconFolders.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/activity/ChargeActivities.h"
#include "app/data/player/Player.h"
#include "base/Strings.h"
#include "command/windows/ActivityWindows.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "framework/Command.h"
#include "framework/Flags.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/MUILoading.h"
#include "platform/Cashier.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/PropControl.h"

#include <fmt/format.h>

#include <cmath>

namespace ironshoal {
namespace {

constexpr int TEXT_FAILED = 2044;
constexpr int TEXT_TITLE = 2211;
constexpr int TEXT_DIAMONDS_OWNED = 2242;
constexpr int TEXT_CARD = 2243;
constexpr int TEXT_CARD_OFFER = 2244;
constexpr int TEXT_DEFAULT_CURRENCY = 2247;
constexpr int TEXT_TO_NEXT_VIP = 2248;
constexpr int TEXT_TOP_VIP = 2249;
constexpr int TEXT_CANCELLED = 2270;
constexpr int TEXT_PAID = 2342;
constexpr int TEXT_CARD_OFFER_IN_TEST = 2396;
constexpr int TEXT_CARD_IN_TEST = 616000;

constexpr const char* PACK_ICON = "item_baoshi_icon.png";
constexpr const char* CARD_ICON = "item_yuekanew_icon.png";
// Kept as text because it is only joined to the currency's text, never calculated with.
constexpr const char* DEFAULT_CARD_PRICE = "30";
constexpr int BEST_VALUE_PRODUCT = 7;
constexpr int ITEM_WELCOME_GIFT = 15002;

/// One product of the store's list.
struct StorePrice {
    // Empty when the field is no integer; such an entry equals no product number and so prices
    // nothing.
    std::optional<std::int64_t> sid;
    std::string locale;
    /// As the store wrote it, and as a number if it is one.
    std::string text;
    std::optional<double> money;
};

// The list is flat: product number, currency prefix and price follow one another, separated by
// commas, with no mark between products.
std::vector<StorePrice> readStoreList(const std::string& list) {
    constexpr std::size_t FIELDS = 3;
    auto fields = split(list, ",");
    // Rounds the count up to whole triples, so the loop can read at + 1 and at + 2 without a
    // bounds check. Seven fields become (7 + 2) / 3 * 3 = 9, and the two added ones are empty
    // strings.
    fields.resize((fields.size() + FIELDS - 1) / FIELDS * FIELDS);
    std::vector<StorePrice> prices;
    for (std::size_t at = 0; at < fields.size(); at += FIELDS) {
        // A parsed value may still be infinite or not a number; dropping it here means that money,
        // where present, can be printed as it is.
        const auto money = parseNumber(fields[at + 2]);
        prices.push_back({parseInteger(fields[at]), fields[at + 1], fields[at + 2],
                          money && std::isfinite(*money) ? money : std::nullopt});
    }
    return prices;
}

// Shows the store's own spelling, so "4.90" keeps its last zero. Without a usable number it falls
// back to the default currency and DEFAULT_CARD_PRICE.
std::string cardPrice(const StorePrice& listed) {
    return listed.money ? listed.locale + listed.text : display::trans(TEXT_DEFAULT_CURRENCY) + DEFAULT_CARD_PRICE;
}

// Starts from the configured price and replaces it when the store lists the same product with a
// numeric price. The loop runs on after a match, so the last of several entries wins. Unlike the
// card, a pack prints the parsed number: "4.90" appears as 4.9.
std::string packPrice(const RechargeRow& pack, const std::vector<StorePrice>& prices) {
    std::string price = fmt::format("{} {}", display::trans(TEXT_DEFAULT_CURRENCY), pack.money);
    for (const StorePrice& listed : prices) {
        if (listed.sid == pack.sid && listed.money) {
            price = fmt::format("{}{}", listed.locale, *listed.money);
        }
    }
    // Here promote is a text number, and zero means that the pack has no addition to its price.
    return pack.promote == 0 ? price : price + "  " + display::trans(pack.promote);
}

// Failed leaves the switch for the shared return, so a value outside the listed cases is reported
// as a failure too.
int toastFor(PayResult result) {
    switch (result) {
    case PayResult::Paid: return TEXT_PAID;
    case PayResult::Cancelled: return TEXT_CANCELLED;
    case PayResult::Failed: break;
    }
    return TEXT_FAILED;
}

// Test mode swaps the icon and the texts only; the price and the product bought stay those given
// by the window.
class rachargeMonthlyItem : public Layout {
public:
    rachargeMonthlyItem(std::string price, Callback<> buy) : price_(std::move(price)), buy_(std::move(buy)) {}

private:
    void init() override {
        const bool inTest = Flags::getInstance().TEST_MODE;
        Command::loadLayout(*this, "rachargeMonthlyItem");
        mount<IconControl>("icon", iconPath(inTest ? PACK_ICON : CARD_ICON));
        getChild<Text>("label_name")->setString(display::trans(inTest ? TEXT_CARD_IN_TEST : TEXT_CARD));
        getChild<Text>("label_price")->setString(price_);
        getChild<Text>("label_desc")->setString(display::trans(inTest ? TEXT_CARD_OFFER_IN_TEST : TEXT_CARD_OFFER));
        getChild<Button>("btn_buy")->onTap(buy_);
    }

    std::string price_;
    Callback<> buy_;
};

} // namespace

// Stays outside the unnamed namespace because the header declares this class for itemList_; inside
// it, the name would mean a different type.
class rachargeItem : public Layout {
public:
    rachargeItem(const RechargeRow& pack, std::string price, Callback<> buy)
        : pack_(pack), price_(std::move(price)), buy_(std::move(buy)) {}

    // Separate from init so that the window can update the badge of an existing row after a
    // payment.
    void updateFirstState() {
        getChild("badge_first")->setVisible(Player::getInstance().getStatus(STATUS_FIRST_CHARGE) <= 0);
    }

private:
    void init() override {
        Command::loadLayout(*this, "rachargeItem");
        mount<IconControl>("icon", iconPath(PACK_ICON));
        getChild<Text>("label_name")->setString(display::trans(pack_.name));
        getChild<Text>("label_price")->setString(price_);
        getChild("badge_best")->setVisible(pack_.sid == BEST_VALUE_PRODUCT);
        getChild<Button>("btn_buy")->onTap(buy_);
        updateFirstState();
    }

    // A copy, so the row does not depend on how long the configured table's entry lives.
    RechargeRow pack_;
    std::string price_;
    Callback<> buy_;
};

void rachargeWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    content_ = addContent("rechargeMainWindow");
    list_ = content_->getChild<ListView>("listview_count");
    content_->getChild<Button>("head/btn_lookVip")->onTap(handler(this, [] {
        display::showWindow(windows::VipWindow);
    }));

    // Shown before the request, since listProducts hides it again: in the other order, an answer
    // given at once would leave the overlay standing. For the same reason list_ is set before
    // asking.
    MUILoading::show({}, LoadingWait::Long);
    Cashier::getInstance().getProductList(handler(this, &rachargeWindow::listProducts));
    updateFirst();
    playerUIEffect();
}

void rachargeWindow::listProducts(const std::optional<std::string>& storeList) {
    MUILoading::hide();
    const auto buying = [this](int product) { return handler(this, [this, product] { pay(product); }); };
    // Without a store list, a single entry with just the card's number stands in. The card is then
    // still offered at its default price, and the packs keep their configured ones.
    const auto prices = storeList ? readStoreList(*storeList) : std::vector{StorePrice{.sid = MONTHLY_CARD_PRODUCT}};
    for (const StorePrice& listed : prices) {
        if (listed.sid == MONTHLY_CARD_PRODUCT) {
            list_->addItem<rachargeMonthlyItem>(cardPrice(listed), buying(MONTHLY_CARD_PRODUCT));
        }
    }
    // Goes through the configured packs rather than the store's entries, so a pack that the store
    // does not list is still shown.
    for (const RechargeRow& pack : ConfigManager::getRecharges()) {
        itemList_.push_back(list_->addItem<rachargeItem>(pack, packPrice(pack, prices), buying(pack.sid)));
    }
    list_->scrollToTop();
}

/// The result is told even when it comes after the window has closed.
void rachargeWindow::pay(int product) {
    auto& cashier = Cashier::getInstance();
    // Bound to the window because it touches the window's nodes, whereas the callback below is
    // bound to the cashier.
    const Callback<> refresh = handler(this, &rachargeWindow::updateFirst);
    MUILoading::show();
    cashier.pay(product, Player::getInstance().id(), handler(&cashier, [refresh](PayResult result) {
                    MUILoading::hide();
                    if (result == PayResult::Paid) {
                        refresh();
                    }
                    display::showMsg(toastFor(result));
                }));
}

void rachargeWindow::updateFirst() {
    content_->getChild<Text>("head/label_money")
        ->setString(display::trans(TEXT_DIAMONDS_OWNED) + moneyFormat(Player::getInstance().diamond()));
    showVipProgress();
    showFirstGifts();
    // Still empty when init calls this before the products have arrived; rows added later set
    // their own badge in their init.
    for (const auto& item : itemList_) {
        item->updateFirstState();
    }
}

void rachargeWindow::showVipProgress() {
    const auto& player = Player::getInstance();
    const VipRow& vip = player.getVipConfig();
    // The next level's threshold is the sum of both fields. With diamond 100, diamondup 200 and
    // 150 charged so far, 150 are missing. At the top level the result is not shown.
    const int missing = vip.diamond + vip.diamondup - player.charge();
    content_->getChild<Button>("head/btn_viptext")->setTitleText(fmt::format("VIP{}", player.vipLevel()));
    content_->getChild<Text>("head/label_upvip")
        ->setString(player.checkVIPMax() ? display::trans(TEXT_TOP_VIP)
                                         : display::trans(TEXT_TO_NEXT_VIP, moneyFormat(missing), vip.viplevel + 1));
}

void rachargeWindow::showFirstGifts() {
    const auto panel = content_->getChild("panel_first");
    const auto activity = std::dynamic_pointer_cast<FirstChargeActivity>(
        Player::getInstance().activitybox().getRunning(FIRST_CHARGE_ACTIVITY));
    // Also null when the running activity is of another type. The list then grows up to the hidden
    // panel's top edge: a panel at y 700 with height 200 and a list starting at 50 give a height
    // of 850.
    if (!activity) {
        panel->setVisible(false);
        const Rect room = panel->getBoundingBox();
        list_->setSize({list_->getSize().w, room.y + room.h - list_->getBoundingBox().y});
        return;
    }
    const auto gifts = panel->getChild<ListView>("listview_first");
    // Every paid result runs this again, so without clearing, the gifts would pile up.
    gifts->removeAllItems();
    for (const auto& gift : activity->getAwards()) {
        // The welcome gift carries a badge in place of its count.
        const bool isWelcomeGift = gift->sid == ITEM_WELCOME_GIFT;
        const auto cell = gifts->addItem<PropControl>(gift, PropLook{.count = !isWelcomeGift, .clickable = true});
        if (isWelcomeGift) {
            cell->addChild(Command::createNodeByjsonName("firstChargeBadge"));
        }
    }
}

} // namespace ironshoal
