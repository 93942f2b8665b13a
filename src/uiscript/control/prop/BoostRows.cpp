/*
 * Builds the rows that use an owned item or buy one, along with the buff lookups they share. The
 * base row paints item, count and price and decides at the tap between using and buying; the
 * derived rows add a running time or a switch by extending init and updataview, and one of them
 * puts a question before the purchase. Because the base init ends with the virtual updataview, a
 * derived repaint already runs before the rest of its own init, and may rely just on what the
 * constructor and the base have set up.
 */
#include "uiscript/control/prop/BoostRows.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/build/BuildConnects.h"
#include "app/connect/prop/PropConnects.h"
#include "app/data/EventType.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/shop/shopContainer.h"
#include "command/GuideManager.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/control/CommonTexts.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {
namespace {

constexpr int BUFF_TIME = 1058;
constexpr int BUY = 1062;
constexpr int USE = 1063;
constexpr int PRICE = 1064;
constexpr int SWITCHED_ON = 1283;
constexpr int SWITCHED_OFF = 1284;
constexpr int NOT_ON_SALE = 613000;
constexpr int AUTO_BUILD_ITEM = 93;
/// Shown for an item that the shop does not list.
constexpr int STANDARD_PRICE = 38;

} // namespace

Ref<Buff> runningBuff(int sid) {
    return Player::getInstance().buffBox().getBuffBySid(sid);
}

std::string buffTimeText(int buffSid) {
    const auto buff = runningBuff(buffSid);
    if (!buff) {
        return "";
    }
    const std::string time = global_numberToTimeFormat(buff->getSurplustime());
    // A buff with a value of 0 has no percentage worth showing, so its time stands alone.
    return buff->row.value == 0 ? time : display::trans(BUFF_TIME, buff->row.value, time);
}

void QuickPropControl::init() {
    Layout::init();
    Command::loadLayout(*this, layout_);
    const auto prop = findProp();
    // The name is needed later: QuickBuffControl finds this icon again under icon/picture to swap
    // its image.
    mount<IconControl>("icon", prop->getIcon())->setName("picture");
    getChild<Text>("name_label")->setString(prop->getName());
    getChild<Text>("label_desc")->setString(prop->getDesc());
    getChild<Button>("build_button")->onTap(handler(this, &QuickPropControl::useOrBuy));
    updataview();
}

void QuickPropControl::updataview() {
    const int owned = findProp()->count;
    getChild<Text>("label_count")->setString(ownedText(owned));
    const auto button = getChild<Button>("build_button");
    // The count decides the whole look. With one or more owned the button is blue and offers use;
    // with none it is gold, offers the purchase and the price appears.
    const std::string stem = owned > 0 ? "ui_button_blue" : "ui_button_gold";
    button->loadTextures(stem + ".png", stem + "_actived.png");
    button->setTitleText(display::trans(owned > 0 ? USE : BUY));
    getChild("price")->setVisible(owned <= 0);
    refreshPrice();
}

void QuickPropControl::buy(const Ref<Goods>& goods) {
    ConnectManager::connect<propBuyUseConnect>(*goods);
}

Ref<propInfo> QuickPropControl::findProp() const {
    return Player::getInstance().bundle().getProp(propSid_);
}

Ref<Goods> QuickPropControl::findGoods() const {
    return Player::getInstance().shop().getExactGoods(SHOP_DIAMOND_SID, propSid_);
}

void QuickPropControl::refreshPrice() {
    const auto goods = findGoods();
    // With a list price of 50 and a real price of 40, a running discount shows 50 with the strike
    // and 40 beside it. Without the discount 50 stands alone, even if the real price differs.
    getChild<LabelElement>("price/label_price")
        ->setString(display::trans(PRICE, goods ? goods->salePrice : STANDARD_PRICE));
    // Testing goods first also guards the real price below, which is read only when this is true.
    // An unlisted item thus shows the standard price without a strike.
    const bool discounted = goods && Player::getInstance().activitybox().getService(DISCOUNT_ACTIVITY);
    getChild("price/strike")->setVisible(discounted);
    getChild<Text>("price/label_real_price")->setString(discounted ? std::to_string(goods->getRealPrice()) : "");
}

void QuickPropControl::useOrBuy() {
    // The count is read again here, not taken from the last repaint, so an item gained or spent
    // meanwhile leads to the right branch.
    if (findProp()->count > 0) {
        ConnectManager::connect<propUseConnect>(propSid_, handler(this, &QuickPropControl::onReply));
    } else if (const auto goods = findGoods()) {
        // A virtual call, through which AutoBuildBand gets its question in before the order goes
        // out.
        buy(goods);
    } else {
        display::showMsg(NOT_ON_SALE);
    }
}

void QuickPropControl::onReply(int result) {
    // Any other result leaves the row and the guide step as they were, so the player can try
    // again.
    if (result == RESULT_OK) {
        updataview();
        GuideManager::getInstance().finishStep(GuideSteps::BOOST_USE, NextStep::Launch);
    }
}

// The base is constructed before kind_, so the item is read from the parameter. The kind's row has
// to name an item, as its value is taken without a test.
QuickBuffControl::QuickBuffControl(const Ref<Buff>& kind)
    : QuickPropControl(kind->row.propsid.value(), "QuickBuffControl"), kind_(kind) {}

void QuickBuffControl::init() {
    QuickPropControl::init();
    // The base has just filled in the item's icon, name and description; these lines put the
    // buff's own in their place and so must follow it.
    getChild<IconControl>("icon/picture")->setIcon(kind_->getIcon());
    getChild<Text>("name_label")->setString(kind_->getName());
    getChild<Text>("label_desc")->setString(kind_->getDesc());
    addEvent(COMMAND_SINGLE_BUFF_UPDATE, handler(this, [this](const Ref<Buff>& buff) {
                 if (buff->sid == kind_->sid) {
                     updataview();
                 }
             }));
}

void QuickBuffControl::updataview() {
    QuickPropControl::updataview();
    const auto showTime = [this] { getChild<Text>("time_label")->setString(buffTimeText(kind_->sid)); };
    showTime();
    // Drops the listener of the previous pass, so at most one ticks per row, and none once an
    // update finds the buff gone.
    removeEvent(COMMAND_SERVER_DATE);
    if (runningBuff(kind_->sid)) {
        addEvent(COMMAND_SERVER_DATE, handler(this, showTime));
    }
}

AutoBuildBand::AutoBuildBand() : QuickPropControl(AUTO_BUILD_ITEM, "AutoBuildBand") {}

void AutoBuildBand::init() {
    QuickPropControl::init();
    getChild<CheckBox>("running/switch_button")->onToggle(handler(this, [this](bool selected) {
        // A selected box means that building is off, hence the negation. The label changes at
        // once, ahead of the reply.
        showSwitch(!selected);
        // After a refusal nothing is pushed, and the switch has to go back.
        ConnectManager::connect<AutoBuildSwitchConnect>(handler(this, &AutoBuildBand::updataview));
    }));
    // None of these handlers looks at which buff changed: each repaints the whole band from the
    // current data. The status event is there for the switch, whose position is kept in the
    // player's status.
    addEvent(COMMAND_BUFFBOX_UPDATE, handler(this, &AutoBuildBand::updataview));
    addEvent(COMMAND_SINGLE_BUFF_UPDATE, handler(this, &AutoBuildBand::updataview));
    addEvent(COMMAND_PLAYER_STATUS_UPDATE, handler(this, &AutoBuildBand::updataview));
}

void AutoBuildBand::updataview() {
    QuickPropControl::updataview();
    const bool inEffect = runningBuff(BUFF_AUTO_BUILD) != nullptr;
    getChild("running")->setVisible(inEffect);
    removeEvent(COMMAND_SERVER_DATE);
    if (inEffect) {
        showSwitch(Player::getInstance().getStatus(STATUS_AUTOBUILD_SWITCH) == 1);
        showTime();
        addEvent(COMMAND_SERVER_DATE, handler(this, &AutoBuildBand::showTime));
    }
}

void AutoBuildBand::buy(const Ref<Goods>& goods) {
    // The goods are held by the handler until the player answers. The call names the base class on
    // purpose, since a plain buy would come back to this override and ask again.
    TipsManager::diamondTip(goods->getRealPrice(), handler(this, [this, goods] { QuickPropControl::buy(goods); }));
}

void AutoBuildBand::showTime() {
    // Looked up at each tick, because the clock may tick after the buff has ended and before an
    // update has hidden the panel.
    if (const auto buff = runningBuff(BUFF_AUTO_BUILD)) {
        getChild<Text>("running/time_label")->setString(timeFormat(buff->getSurplustime()));
    }
}

void AutoBuildBand::showSwitch(bool on) {
    // The box is selected while building is switched off.
    getChild<CheckBox>("running/switch_button")->setSelected(!on);
    getChild<Text>("running/switch_label")->setString(display::trans(on ? SWITCHED_ON : SWITCHED_OFF));
}

} // namespace ironshoal
