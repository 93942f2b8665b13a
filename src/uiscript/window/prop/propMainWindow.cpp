/*
 * Shows the player's items on one page and the diamond shop on the other, each with tabs by item
 * type. A chosen tab reaches updateList, which turns it into a type and lets the page's own
 * listType fill its row pool. Rows of both kinds share ItemRow for the icon, texts and owned
 * count. Using or buying sends a request from the row, and the reply updates that row's count. The
 * bag page also refills on bundle updates while it is visible.
 */
#include "uiscript/window/prop/propMainWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/prop/PropConnects.h"
#include "app/data/EventType.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/shop/shopContainer.h"
#include "engine/Button.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/control/CaptionedText.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/RowPool.h"
#include "uiscript/view/TipsManager.h"
#include "uiscript/view/awardShowView.h"
#include "uiscript/view/secondMenuView.h"

namespace ironshoal {
namespace {

constexpr int TEXT_BAG = 2092;
constexpr int TEXT_SHOP = 2093;
constexpr int TEXT_TITLE = 2094;
constexpr int TEXT_USED = 2197;
constexpr int TEXT_OWNED = 2205;
constexpr int TEXT_REWARDS = 2365;
// The order matters: updateList derives the item type from a tab's place in this array, and its
// length sets where the types wrap round.
constexpr std::array TEXT_ITEM_TYPES{2095, 2096, 2097, 2098};

/// What the rows of the bag and of the shop both show of an item.
class ItemRow : public Layout {
protected:
    // Has to run before showItem, which needs icon_; both kinds of row call it from init.
    void load(std::string_view layout) {
        Command::loadLayout(*this, layout);
        icon_ = mount<IconControl>("icon");
    }

    void showItem(const Ref<AwardItem>& item) {
        const auto before = std::exchange(item_, item);
        // Icon and texts are set only when the row has had no item or one with another sid. The
        // count is updated either way, since it can change while the item stays the same.
        if (!before || before->sid != item->sid) {
            icon_->setIcon(item->getIcon());
            getChild<Text>("label_name")->setString(item->getName());
            getChild<Text>("label_desc")->setString(item->getDesc());
        }
        updateCount();
    }

    void updateCount() {
        const int owned = Player::getInstance().bundle().getPropCount(item_->sid);
        getChild<LabelElement>("label_count")->setString(captionedText(TEXT_OWNED, thousandsFormat(owned)));
    }

private:
    Ref<IconControl> icon_;
    Ref<AwardItem> item_;
};

// Three cases in order: an item with contents lists them as awards, one without contents but with
// an award of its own shows that, and the rest get a plain message. Two entries in row.prop make a
// list of two awards.
void showWhatItGave(const propInfo& item) {
    if (!item.row.prop.empty()) {
        AwardList contents;
        for (const auto& [sid, count] : item.row.prop) {
            contents.push_back(std::make_shared<propInfo>(sid, count));
        }
        TipsManager::showAwardTips(contents, TEXT_REWARDS);
    } else if (const auto award = item.getLoaclAward()) {
        awardShowView::show(*award);
    } else {
        display::showMsg(TEXT_USED);
    }
}

class propBagItem : public ItemRow {
public:
    void setData(const Ref<propInfo>& prop) {
        prop_ = prop;
        showItem(prop);
        getChild("btn_use")->setVisible(prop->row.usable);
    }

private:
    void init() override {
        load("propBagItem");
        getChild<Button>("btn_use")->onTap(handler(this, &propBagItem::use));
    }

    /// When the last one goes, the row shows the next item before the reply comes.
    void use() {
        // The used item is captured because the row may show another by the time of the reply. The
        // rewards come from the captured item, whereas updateCount reads the item the row shows
        // then.
        ConnectManager::connect<propUseConnect>(prop_->sid, handler(this, [this, used = prop_](int result) {
                                                    if (result == 0) {
                                                        showWhatItGave(*used);
                                                        updateCount();
                                                    }
                                                }));
    }

    Ref<propInfo> prop_;
};

class propShopItem : public ItemRow {
public:
    void setData(const Ref<Goods>& goods) {
        goods_ = goods;
        showItem(goods->getContent());
        getChild<Text>("label_price")->setString(thousandsFormat(goods->salePrice));
        getChild<Text>("discount/label_real")->setString(thousandsFormat(goods->getRealPrice()));
        // Both prices are filled in beforehand, so the activity decides only whether the real
        // price is seen.
        getChild("discount")->setVisible(Player::getInstance().activitybox().getService(DISCOUNT_ACTIVITY).has_value());
    }

private:
    void init() override {
        load("propShopItem");
        getChild<Button>("btn_buy")->onTap(handler(this, &propShopItem::askToBuy));
    }

    void askToBuy() {
        // The goods are captured together with the price asked, so a row given other goods
        // meanwhile still buys the ones that were tapped.
        TipsManager::diamondTip(goods_->getRealPrice(), handler(this, [this, goods = goods_] { buy(*goods); }));
    }

    void buy(const Goods& goods) {
        ConnectManager::connect<propBuyConnect>(goods, handler(this, [this] { updateCount(); }));
    }

    Ref<Goods> goods_;
};

/// A page whose tabs are the types of item.
class ItemsPanel : public secondMenuView {
protected:
    ItemsPanel() : secondMenuView({TEXT_ITEM_TYPES.begin(), TEXT_ITEM_TYPES.end()}, "propMainWindow") {}

    void init() override {
        secondMenuView::init();
        // Done in init, not in the constructor, because filling a tab relies on the virtual
        // listType and on the rows_ of the derived page.
        showIndex(1);
    }

private:
    // With four types, tabs 1, 2 and 3 give types 1, 2 and 3, and tab 4 gives 4 % 4 = 0. The
    // notice for an empty list is set after the fill, as it depends on the item count.
    void updateList(int tab) override {
        // The last tab holds type 0.
        listType(tab % static_cast<int>(TEXT_ITEM_TYPES.size()));
        getChild("empty")->setVisible(listview().getItemCount() == 0);
    }

    virtual void listType(int type) = 0;
};

class propBagPanel : public ItemsPanel {
    void init() override {
        ItemsPanel::init();
        addEvent(COMMAND_BUNDLE_UPDATE, handler(this, &propBagPanel::handlerEvent));
    }

    void handlerEvent() {
        // A bag page that is not on show skips the refill.
        if (isVisible()) {
            updataview();
        }
    }

    // Reads the bundle anew on each call, so an item that has been used up drops out at the next
    // fill.
    void listType(int type) override { rows_.fill(listview(), Player::getInstance().bundle().getPropsbyType(type)); }

    RowPool<propBagItem> rows_{"propBagItem"};
};

class propShopPanel : public ItemsPanel {
    void listType(int type) override {
        rows_.fill(listview(), Player::getInstance().shop().getShops(SHOP_DIAMOND_SID, type));
    }

    RowPool<propShopItem> rows_{"propShopItem"};
};

} // namespace

void propMainWindow::init() {
    baseTwoMenuWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    setMenuTitlebyIndex(PropArguments::Bag, display::trans(TEXT_BAG));
    setMenuTitlebyIndex(PropArguments::Shop, display::trans(TEXT_SHOP));
    playerUIEffect();
}

// Any index other than the bag's gives the shop.
Ref<Page> propMainWindow::createPageByIndex(int tab) {
    if (tab == PropArguments::Bag) {
        return create<propBagPanel>();
    }
    return create<propShopPanel>();
}

} // namespace ironshoal
