/*
 * Shows a piece in a panel and carries the action chosen on its card to the window that serves it,
 * and holds the small helpers for arrows, swipes and source buttons. EquipPanel stores no piece of
 * its own: equip() asks the mounted cell, so init() must have run before a piece is set or read. A
 * chosen action first closes the host window and then goes through followEquipAction(), where
 * wearing a piece depends on whether its slot is taken.
 */
#include "uiscript/window/equipment/EquipKit.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/equip/EquipConnects.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/Player.h"
#include "command/windows/ArmyWindows.h"
#include "command/windows/CombatWindows.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "framework/Command.h"
#include "framework/display.h"
#include "framework/window/WindowManager.h"
#include "uiscript/control/EquipItem.h"

#include <cmath>

namespace ironshoal {
namespace {

constexpr int SLOT_TAKEN = 10137;

constexpr double PULSE_TIME = 0.8;
constexpr float PULSE_REACH = 20;
constexpr float SWIPE_DISTANCE = 10;

// A taken slot leads to the list for that slot, with this piece handed along as the candidate. For
// a free slot the request goes out without a callback, and the window of the piece's series opens
// right after it.
void wear(const Ref<Equip>& equip) {
    const int slot = equip->row.position;
    if (Player::getInstance().macheEquipBox().getEquip(slot)) {
        display::showMsg(SLOT_TAKEN);
        display::showWindow(windows::EquipWearWindow, {slot, equip});
    } else {
        ConnectManager::connect<AttachMacheEquipConnect>(equip, slot);
        display::showWindow(windows::EquipmentWindow, {equip->getIncludeSeries()});
    }
}

} // namespace

void EquipPanel::init() {
    Layout::init();
    Command::loadLayout(*this, layout_);
    equipitem_ = mount<EquipItem>("cell");
    equipitem_->onTap(handler(this, &EquipPanel::showCard));
}

const Ref<Equip>& EquipPanel::equip() const {
    return equipitem_->equip();
}

void EquipPanel::setEquip(const Ref<Equip>& equip) {
    equipitem_->setEquip(equip);
    getChild<Text>("label_name")->setString(equip->getNameAndSuffix());
    if (getChildByName("label_desc")) {
        getChild<Text>("label_desc")->setString(equip->getDesc());
    }
}

void EquipPanel::refreshCell() {
    equipitem_->setEquip(equip());
}

void EquipPanel::showCard() {
    // The piece is copied into the lambda because the window is closed before the action is
    // followed, and this panel may go with it.
    const auto follow = [&window = window_, piece = equip()](EquipAction action) {
        window.executQuit();
        followEquipAction(action, piece);
    };
    TipsManager::equipTips(equip(), handler(&window_, follow), mode_);
}

void followEquipAction(EquipAction action, const Ref<Equip>& equip) {
    switch (action) {
    case EquipAction::LevelUp: display::showWindow(windows::EquipLevelupWindow, {equip}); break;
    case EquipAction::Enhance: display::showWindow(windows::EquipEnhancementWindow, {equip}); break;
    case EquipAction::Wear: wear(equip); break;
    }
}

void linkEquipSources(BaseWindow& window, const Node& bar) {
    bar.getChild<Button>("btn_campaign")->onTap(handler(&window, [] {
        WindowManager::getInstance().clsoeAllWindow();
        display::showWindow(windows::campaignScene);
    }));
    bar.getChild<Button>("btn_lottery")->onTap(handler(&window, [&window] {
        window.executQuit();
        display::showWindow(windows::EquipLotteryWindow);
    }));
}

std::string seriesPicture(int series) {
    return "res/images/icon/mache/equipment_mache_s" + std::to_string(series) + ".png";
}

void pulseArrow(Node& arrow, PageTurn side) {
    using namespace action;
    // A left arrow moves 20 to the right and a right arrow 20 to the left. The second half of the
    // round takes the same way back, so the arrow does not drift however long it repeats.
    const Vec2 inward{side == PageTurn::Left ? PULSE_REACH : -PULSE_REACH, 0};
    arrow.setAmbient(true);
    arrow.runAction(forever(sequence({parallel({moveBy(PULSE_TIME, inward), fadeOut(PULSE_TIME)}),
                                      parallel({moveBy(PULSE_TIME, -inward), fadeIn(PULSE_TIME)})})));
}

void onSwipe(Widget& widget, Callback<void(PageTurn)> swiped) {
    widget.setTouchEnabled(true);
    widget.addTouchEventListener(handler(&widget, [&widget, swiped](TouchEventType phase) {
        // Only the end of a touch is judged, by its whole way from the start. From x 300 to x 285
        // the travel is -15, which gives Left; a travel of less than 10 either way is not a swipe.
        const float travel = widget.getTouch().location.x - widget.getTouch().start.x;
        const bool lifted = phase == TouchEventType::ended || phase == TouchEventType::canceled;
        if (lifted && std::abs(travel) >= SWIPE_DISTANCE) {
            swiped(travel < 0 ? PageTurn::Left : PageTurn::Right);
        }
    }));
}

} // namespace ironshoal
