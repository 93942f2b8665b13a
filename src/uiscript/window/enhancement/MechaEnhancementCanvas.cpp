/*
 * Fills two lists with enhancement lines and opens a dialog over each that buys material or raises
 * the line. An `Enhancement` is shared between its list item and its dialog, so both read the same
 * level after a raise. An ordinary raise refreshes only the item that opened the dialog, through a
 * callback. A raise to a milestone goes out as an event instead, and the page then refreshes each
 * line of that type.
 */
#include "uiscript/window/enhancement/MechaEnhancementCanvas.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/enchance/EnchanceConnects.h"
#include "app/connect/prop/PropConnects.h"
#include "app/data/Attributes.h"
#include "app/data/EventType.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/player/macheInfo.h"
#include "app/data/shop/shopContainer.h"
#include "app/data/skill/MechaEnhancementBox.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "framework/Command.h"
#include "framework/api/NoticeCenter.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/view/TipsManager.h"
#include "uiscript/window/enhancement/LabHelp.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

constexpr int FRACTION = 1030;
constexpr int ATTACK_TITLE = 1308;
constexpr int LIFE_TITLE = 1309;
constexpr int BASE_AND_BONUS = 1311;
constexpr int COST = 1312;
constexpr int AT_THE_TOP = 1313;
constexpr int LEVEL = 1315;
constexpr int TOO_LITTLE_MATERIAL = 10125;
constexpr int CONFIRM_PURCHASE = 10126;
constexpr int HELP = 20122;
constexpr int SHOP_NOT_READY = 619000;

constexpr int ITEM_MATERIAL_PACK = 94;
/// Other lines wait for this one only at multiples of this level.
constexpr int MILESTONE = 10;

// Runs in three steps: find the pack in the diamond shop, have the price confirmed, then send the
// purchase. `bought` is called only when the server answers with `RESULT_OK`; if the shop has no
// such goods, a message is all that happens.
void buyMaterial(const Owner& asker, Callback<> bought = {}) {
    const auto goods = Player::getInstance().shop().getExactGoods(SHOP_DIAMOND_SID, ITEM_MATERIAL_PACK);
    if (!goods) {
        display::showMsg(SHOP_NOT_READY);
        return;
    }
    const auto buy = [&asker, goods, bought] {
        ConnectManager::connect<propBuyUseConnect>(*goods, handler(&asker, [bought](int result) {
            if (result == RESULT_OK) {
                bought();
            }
        }));
    };
    // Read once, so that the confirmation text and the diamond check speak of the same price.
    const int price = goods->getRealPrice();
    TipsManager::diamondTip(price, handler(&asker, buy),
                            PopOptions{.info = display::trans(CONFIRM_PURCHASE, price), .flag = PopButtons::Both});
}

// For the colour "60e334" and the text "5" it gives <span color='60e334'>5</span>, which a
// `LabelElement` is left to render.
std::string coloured(std::string_view colour, const TextArgument& content) {
    return fmt::format("<span color='{}'>{}</span>", colour, content.text);
}

/// One of the four mechas that a line serves.
class ServedMecha : public Layout {
public:
    explicit ServedMecha(int sid) : mecha_(sid) {}

    // Shows the mecha's own value next to the bonus of the line. Life uses one common icon, while
    // attack takes the icon of this mecha; the bonus depends on the mecha's `attcaktype`, so rows
    // of one dialog may differ.
    void refresh(const Enhancement& unit) {
        const bool life = unit.type == EnhanceType::Life;
        getChild<Sprite>("icon")->loadTexture(life ? GetAttributeIcon(ADD_LIFE) : mecha_.getAttackIcon());
        getChild<LabelElement>("line_value")
            ->setString(display::trans(BASE_AND_BONUS, life ? mecha_.heart : mecha_.attack,
                                       unit.getAddValue(mecha_.row.attcaktype)));
    }

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "ServedMecha");
        getChild<Text>("label_name")->setString(mecha_.getName());
        getChild<Sprite>("picture")->loadTexture(mecha_.getIcon());
    }

private:
    macheInfo mecha_;
};

/// The body of a line's dialog.
class TipView : public Layout {
public:
    // `raised` is told of a raise only when the new level is no milestone; see `showRaised`.
    TipView(Ref<Enhancement> unit, Callback<> raised) : unit_(std::move(unit)), raised_(std::move(raised)) {}

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "EnhancementTipView");
        // The rows are made once and kept in `mechas_`, so a refresh only changes their values.
        // They must exist before the first `refresh` at the end of this method.
        for (const int sid : unit_->mechasids) {
            mechas_.push_back(getChild<ListView>("list")->addItem<ServedMecha>(sid));
        }
        getChild<Button>("btn_cancel")->onTap(handler(this, [] { display::closePop(); }));
        // A purchase changes the count owned and perhaps the colour of the cost, hence the refresh
        // once it has gone through.
        getChild<Button>("btn_buy")->onTap(
            handler(this, [this] { buyMaterial(*this, handler(this, &TipView::refresh)); }));
        getChild<Button>("btn_raise")->onTap(handler(this, &TipView::raise));
        refresh();
    }

private:
    void refresh() {
        for (const auto& mecha : mechas_) {
            mecha->refresh(*unit_);
        }
        getChild<Text>("label_level")->setString(display::trans(LEVEL, unit_->level));
        getChild<LabelElement>("line_status")->setString(status());
        // Lack of material does not disable the button: `raise` answers that case with a message.
        // Only the top level and an unmet limit do.
        getChild<Button>("btn_raise")->setEnabled(!unit_->isMaxLevel() && !unit_->checkLimit());
    }

    // The order of the cases matters. At the top there is no cost to show, so that is settled
    // before `*cost` is read; a limit then hides the cost, because material alone would not help.
    std::string status() const {
        const int owned = Player::getInstance().bundle().getPropCount(ITEM_ENHANCEMENT_MATERIAL);
        const auto cost = unit_->getCost();
        if (!cost) {
            return display::trans(AT_THE_TOP, owned);
        }
        if (unit_->checkLimit()) {
            return coloured("f0493c", unit_->getLimitTips());
        }
        // Only the cost is coloured, by whether the line can be raised now; the count owned stays
        // plain.
        return display::trans(COST, coloured(unit_->getCanUplevel() ? "60e334" : "fa493c", *cost), owned);
    }

    // Checks the material before asking the server, so a raise that cannot be paid for sends no
    // request.
    void raise() {
        if (unit_->getCanUplevel()) {
            ConnectManager::connect<MechaEnchanceLevelupConnect>(unit_, handler(this, &TipView::showRaised));
        } else {
            display::showMsg(TOO_LITTLE_MATERIAL);
        }
    }

    void showRaised(int result) {
        // After a failure the level has not been confirmed, so neither the dialog nor the list is
        // touched.
        if (result != RESULT_OK) {
            return;
        }
        refresh();
        // Level 20 sends the event, level 21 calls `raised_`. The event's listener refreshes every
        // item of the type, this line's own among them, so the callback is not needed as well.
        if (unit_->level % MILESTONE == 0) {
            sendEvent(COMMAND_MECHA_ENCHANCE_UP_PER10, unit_);
        } else {
            raised_();
        }
    }

    Ref<Enhancement> unit_;
    Callback<> raised_;
    std::vector<Ref<ServedMecha>> mechas_;
};

} // namespace

// One line in a list: its name, its level out of the highest, and an icon that opens the dialog.
class MechaEnhancementCanvas::DataItem : public Layout {
public:
    explicit DataItem(Ref<Enhancement> line) : unit(std::move(line)) {}

    // Public because the page compares its type in `refreshKindOf`.
    const Ref<Enhancement> unit;

    void refresh() {
        getChild<Text>("label_level")->setString(display::trans(FRACTION, unit->level, unit->row.maxLevel));
        // Grey marks a line held back by its limit. Another line's milestone can lift that, which
        // is why items are refreshed for levels other than their own.
        icon_->setGrey(unit->checkLimit());
    }

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "EnhancementItem");
        setName("line" + std::to_string(unit->sid));
        getChild<Text>("label_name")->setString(unit->getName());
        // Has to be mounted before `refresh`, which greys it.
        icon_ = mount<IconControl>("icon", unit->getIcon());
        icon_->onTap(handler(this, &DataItem::openDialog));
        refresh();
    }

private:
    void openDialog() {
        // The pop-up gets no buttons of its own, since `TipView` brings cancel, buy and raise.
        display::showPop({.info = create<TipView>(unit, handler(this, &DataItem::refresh)),
                          .title = unit->type == EnhanceType::Attack ? ATTACK_TITLE : LIFE_TITLE,
                          .flag = PopButtons::None});
    }

    Ref<IconControl> icon_;
};

void MechaEnhancementCanvas::init() {
    Page::init();
    fillList("attacklistview", EnhanceType::Attack);
    fillList("bloodlistview", EnhanceType::Life);
    getChild<Button>("bar/tipBtn")->onTap(handler(this, [] { showLabHelp(HELP); }));
    getChild<Button>("bar/buyButton")->onTap(handler(this, [this] { buyMaterial(*this); }));
    addEvent(COMMAND_MECHA_ENCHANCE_UP_PER10, handler(this, &MechaEnhancementCanvas::refreshKindOf));
}

// Puts a separator before each item but the first: three units give item, line, item, line, item.
void MechaEnhancementCanvas::fillList(std::string_view name, EnhanceType type) {
    const auto list = getChild<ListView>(name);
    for (const auto& unit : Player::getInstance().mechaEnhancementBox().getUnits(type)) {
        if (list->getItemCount() > 0) {
            list->pushBackCustomItem(Command::createNodeByjsonName("LineItem"));
        }
        // Both lists share `items_`, which leaves out the separators, so a refresh can go through
        // it directly and filter by type.
        items_.push_back(list->addItem<DataItem>(unit));
    }
}

void MechaEnhancementCanvas::refreshKindOf(const Ref<Enhancement>& unit) {
    for (const auto& item : items_) {
        if (item->unit->type == unit->type) {
            item->refresh();
        }
    }
}

} // namespace ironshoal
