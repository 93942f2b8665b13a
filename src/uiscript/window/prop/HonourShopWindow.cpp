/*
 * Lists the goods sold for honour medals and, for some, defence glory too. The window shows the
 * medals held and asks the shop data for its stock, adding one HonourItem per article when the
 * callback delivers it. Each item checks rank, medals and glory itself before it offers a
 * confirmation. After a purchase is answered, the item calls back to the window, which reads the
 * medal count again.
 */
#include "uiscript/window/prop/HonourShopWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/honour/HonourConnects.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Equip.h"
#include "app/data/player/Player.h"
#include "app/data/shop/shopContainer.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/PopOptions.h"
#include "uiscript/control/IconControl.h"

namespace ironshoal {
namespace {

constexpr int TEXT_GLORY = 1162;
constexpr int TEXT_TITLE = 1419;
constexpr int TEXT_RANK_LIMIT = 1420;
constexpr int TEXT_MEDALS = 1421;
constexpr int TEXT_NO_MEDALS = 10143;
constexpr int TEXT_RANK_TOO_LOW = 10144;
constexpr int TEXT_CONFIRM = 10145;
constexpr int TEXT_CONFIRM_WITH_GLORY = 10148;
constexpr int TEXT_NO_GLORY = 10149;

class HonourItem : public Layout {
public:
    // The answered callback is how an item reaches the window without knowing it; buy calls it
    // from the reply.
    HonourItem(Ref<HonourGoods> goods, Callback<> answered)
        : goods_(std::move(goods)), answered_(std::move(answered)) {}

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "HonourItem");
        const auto icon = mount<IconControl>("icon", goods_->getIcon(),
                                             goods_->type == HonourGoodsType::Mecha ? IconControl::MECHA_SCALE : 1);
        // Only content that is an Equip gets a frame for its quality; for other content the cast
        // yields null and the icon keeps its background.
        if (const auto equip = std::dynamic_pointer_cast<Equip>(goods_->getContent())) {
            icon->setBgm(qualityFrame(equip->row.quality));
        }
        getChild<Text>("label_name")->setString(goods_->getName());
        getChild<LabelElement>("label_desc")->setString(goods_->getDesc());
        getChild<Text>("label_price")->setString(std::to_string(goods_->salePrice));

        const auto limit = getChild<Text>("label_limit");
        // The name is looked up one above the limit, while lacksRank compares the limit itself. A
        // limit of 3 shows the name of MilitaryRank(4) and is met by a rank level of 3.
        limit->setString(display::trans(TEXT_RANK_LIMIT, MilitaryRank(goods_->levellimit + 1).getName()));
        limit->setColor(lacksRank() ? COLOR_RED : COLOR_GRASS_GREEN);
        // Goods without a glory price leave this label as the layout has it.
        if (goods_->dhonourPrice > 0) {
            const auto glory = getChild<Text>("label_glory");
            glory->setString(labelFormat(display::trans(TEXT_GLORY), std::to_string(goods_->dhonourPrice)));
            glory->setColor(lacksGlory() ? COLOR_RED : COLOR_WHITE);
        }
        getChild<Button>("btn_buy")->onTap(handler(this, &HonourItem::askBuy));
    }

private:
    bool lacksRank() const { return Player::getInstance().mailitaryRankLevel() < goods_->levellimit; }
    // A glory price of 0 asks for nothing, so such goods cannot fail this test. Having exactly the
    // price is enough: 50 of 50 passes, 49 does not.
    bool lacksGlory() const {
        return goods_->dhonourPrice > 0 && Player::getInstance().defandGlory() < goods_->dhonourPrice;
    }

    // The checks run in the order rank, medals, glory, and only the first one that fails is
    // reported. The confirmation names glory only when some is charged.
    void askBuy() {
        const int medals = goods_->getRealPrice();
        const int glory = goods_->dhonourPrice;
        if (lacksRank()) {
            display::showMsg(TEXT_RANK_TOO_LOW);
        } else if (Player::getInstance().bundle().getPropCount(ITEM_HONOUR_MEDAL) < medals) {
            display::showMsg(TEXT_NO_MEDALS);
        } else if (lacksGlory()) {
            display::showMsg(TEXT_NO_GLORY);
        } else {
            display::showPop({.info = glory > 0 ? display::trans(TEXT_CONFIRM_WITH_GLORY, medals, glory)
                                                : display::trans(TEXT_CONFIRM, medals),
                              .flag = PopButtons::Both,
                              .confirtype = PopColor::Blue,
                              .onConfirm = handler(this, &HonourItem::buy)});
        }
    }

    void buy() {
        ConnectManager::connect<BuyHonourGoodsConnect>(goods_, handler(this, [this] { answered_(); }));
    }

    Ref<HonourGoods> goods_;
    Callback<> answered_;
};

} // namespace

void HonourShopWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    // Has to be set before refreshMedals, which looks up its label inside content_.
    content_ = addContent("HonourShopWindow");
    refreshMedals();
    // The rows are added in the callback, so the list stays empty until the stock is handed over.
    Player::getInstance().shop().getHonourshopDatas(handler(this, [this](const shopContainer::HonourList& stock) {
        for (const auto& goods : stock) {
            content_->getChild<ListView>("listview")
                ->addItem<HonourItem>(goods, handler(this, &HonourShopWindow::refreshMedals));
        }
    }));
}

// Serves both the opening of the window and every item's answered callback, and reads the count
// from the bundle each time.
void HonourShopWindow::refreshMedals() {
    const int medals = Player::getInstance().bundle().getPropCount(ITEM_HONOUR_MEDAL);
    content_->getChild<LabelElement>("label_medals")->setString(display::trans(TEXT_MEDALS, medals));
}

} // namespace ironshoal
