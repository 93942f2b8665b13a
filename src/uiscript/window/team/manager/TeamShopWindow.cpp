/*
 * Lists the goods of the alliance shop by rising price and sells them for the player's
 * LEGION_CONTRIBUTION. A row holds its goods and a callback into the window's buy, which checks
 * the balance, sends the purchase and, on success, takes the price off the local balance. The
 * refresh that follows rewrites both totals and fires refreshed_, through which the rows recolour
 * their prices.
 */
#include "uiscript/window/team/manager/TeamShopWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/prop/PropConnects.h"
#include "app/data/player/Equip.h"
#include "app/data/player/Player.h"
#include "app/data/shop/shopContainer.h"
#include "app/data/team/teamBox.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/window/team/TeamControls.h"

namespace ironshoal {
namespace {

constexpr int TEXT_TITLE = 1395;
constexpr int TEXT_LOCKED = 1396;
constexpr int TEXT_PRICE = 1398;
constexpr int TEXT_BOUGHT = 2227;
constexpr int TEXT_SPENDABLE = 2521;
constexpr int TEXT_ACCUMULATED = 2531;
constexpr int TEXT_TOO_LITTLE = 10138;

// Read afresh at each call, so the label, the rows and the check in buy agree on one balance. It
// is apart from ownMember().contribution, which the window shows as the accumulated total.
int spendable() {
    return Player::getInstance().getStatus(LEGION_CONTRIBUTION);
}

class TeamShopItem : public Layout {
public:
    TeamShopItem(Ref<Goods> goods, Callback<> buy) : goods_(std::move(goods)), buy_(std::move(buy)) {}

    void refresh() {
        // Strictly less, as in buy: with 300 to spend, a price of 300 keeps the default colour and
        // 301 turns red.
        getChild<Text>("label_price")->setColor(spendable() < goods_->salePrice ? COLOR_RED : DEFAULT_COLOR);
    }

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "TeamShopItem");
        // Null for goods that are not equipment: these get no quality frame and go by their own
        // name.
        const auto equip = std::dynamic_pointer_cast<Equip>(goods_->getContent());
        const auto icon = mount<IconControl>("icon", goods_->getIcon());
        if (equip) {
            icon->setBgm(qualityFrame(equip->row.quality));
        }
        getChild<LabelElement>("details/label_name")->setString(equip ? equip->getNameAndSuffix() : goods_->getName());
        getChild<LabelElement>("details/label_desc")->setString(goods_->getDesc());
        getChild<Text>("lock/label_limit")->setString(display::trans(TEXT_LOCKED, goods_->levellimit));
        getChild<Text>("label_price")->setString(display::trans(TEXT_PRICE, goods_->salePrice));

        // Decided when the row is built; refresh touches the price's colour and leaves the lock
        // alone.
        const bool unlocked = ownTeam().level >= goods_->levellimit;
        getChild("details")->setVisible(unlocked);
        getChild("lock")->setVisible(!unlocked);
        getChild<Button>("btn_buy")->onTap(buy_);
        getChild<Button>("btn_buy")->setEnabled(unlocked);
    }

private:
    Ref<Goods> goods_;
    Callback<> buy_;
};

} // namespace

void TeamShopWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    content_ = addContent("TeamShopWindow");
    auto stock = Player::getInstance().shop().getShopBySid(SHOP_ALLIANCE_SID);
    // Stable, so goods of equal price keep the order in which the shop gave them.
    std::ranges::stable_sort(stock, {}, &Goods::salePrice);
    for (const auto& goods : stock) {
        const auto row =
            content_->getChild<ListView>("listview")->addItem<TeamShopItem>(goods, handler(this, [this, goods] {
                                                                                buy(goods);
                                                                            }));
        refreshed_.addEventListener(handler(row.get(), &TeamShopItem::refresh));
    }
    // Must follow the loop: the rows set no price colour in init, so this first dispatch gives it
    // to them.
    refresh();
    playerUIEffect();
}

void TeamShopWindow::refresh() {
    content_->getChild<Text>("label_total")->setString(display::trans(TEXT_ACCUMULATED, ownMember().contribution));
    content_->getChild<Text>("contributionLabel")->setString(display::trans(TEXT_SPENDABLE, spendable()));
    refreshed_.dispatchEvent();
}

void TeamShopWindow::buy(const Ref<Goods>& goods) {
    // A row's button stays enabled when the balance is short, so the shortage is caught here,
    // before any request.
    if (spendable() < goods->salePrice) {
        display::showMsg(TEXT_TOO_LITTLE);
        return;
    }
    const auto onAnswer = [this, price = goods->salePrice](int result) {
        if (result == RESULT_OK) {
            display::showMsg(TEXT_BOUGHT);
            // Lowered before refresh, which reads the balance back: 500 less a price of 120 shows
            // 380.
            Player::getInstance().setStatus(LEGION_CONTRIBUTION, spendable() - price);
            refresh();
        }
    };
    ConnectManager::connect<propBuyConnect>(*goods, handler(this, onAnswer));
}

} // namespace ironshoal
