/*
 * Shows the building in one slot with its costs, its progress and the buttons that act on it.
 * updataview looks the building up again and chooses one of three states: top level, under
 * construction, or waiting to be built or upgraded. During construction a server clock event moves
 * the progress on. The two main buttons keep their handlers in all states and decide at the tap
 * whether the building is under construction.
 */
#include "uiscript/window/build/BuildInfoCanvas.h"

#include "app/data/EventType.h"
#include "app/data/building/Building.h"
#include "app/data/player/Player.h"
#include "command/GuideManager.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/build/BuildActions.h"
#include "uiscript/control/build/ProductCostView.h"
#include "uiscript/control/build/WorkProgress.h"

namespace ironshoal {
namespace {

constexpr int BUILD = 1081;
constexpr int UPGRADE_AT_ONCE = 1082;
constexpr int NAME_LINE = 1083;
constexpr int BUILD_AT_ONCE = 1127;
constexpr int CANCEL = 1128;
constexpr int SPEED_UP = 1129;
constexpr int UPGRADE = 1130;
constexpr int FINISH_FREE = 1207;
constexpr int TOP_NAME_LINE = 1423;

// The box marks a place in the layout. Its bounding box is in its parent's coordinates, so both
// nodes need the same parent, and the button must be anchored at its centre.
void moveInto(Node& button, const Node& box) {
    button.setSize(box.getSize());
    button.setPosition(box.getBoundingBox().center());
}

} // namespace

void BuildInfoCanvas::init() {
    Page::init();
    icon_ = mount<IconControl>("head/icon");
    costs_ = ProductCostView::fill(*this, "costs");
    progress_ = WorkProgress::fill(*this, "progress");
    build_ = getChild<Button>("buttons/button_confirm_cancel");
    build_->onTap(handler(this, &BuildInfoCanvas::buildOrCancel));
    speedUp_ = getChild<Button>("buttons/button_build_speedup");
    speedUp_->onTap(handler(this, &BuildInfoCanvas::speedUpOrBuy));
    // The building is read at the tap, not captured here, because updataview replaces it.
    getChild<Button>("buttons/button_remove")->onTap(handler(this, [this] {
        BuildActions::askToRemove(*this, building_);
    }));
    addEvent(COMMAND_BUILDING_UPDATE, handler(this, [this](const Ref<Building>& building) {
                 // The event is raised for other buildings too, so the slot is compared. A hidden
                 // page does no work.
                 if (isVisible() && building->index == slot_) {
                     updataview();
                 }
             }));
    addEvent(COMMAND_PLAYER_CHARGE_CHANGE, handler(this, &BuildInfoCanvas::refreshFreeTime));
    standHeadTall();
    updataview();
}

// The head takes the room a tall screen adds. There it stands the building's picture large in the middle, over its
// name and its description, which keeps the width that the description always wraps at.
void BuildInfoCanvas::standHeadTall() {
    constexpr float DESCRIPTION_WIDTH = 440;
    constexpr float MARGIN = 12;
    constexpr float MOST_GROWTH = 2;
    constexpr float NAME_HEIGHT = 32;
    const auto head = getChild("head");
    const auto icon = head->getChild("icon");
    const auto name = head->getChild<LabelElement>("label_name");
    const auto description = head->getChild<Text>("label_desc");
    const Size room = head->getSize();
    const float descriptionHeight = description->getSize().h;
    // Heights count up from the bottom of the head: margin, description, margin, name, margin,
    // icon. A description 80 high puts the middle of the name at 12 + 80 + 12 + 16 = 120 and the
    // foot of the icon at 148.
    const float nameMiddle = MARGIN + descriptionHeight + MARGIN + NAME_HEIGHT / 2;
    const float iconFoot = nameMiddle + NAME_HEIGHT / 2 + MARGIN;
    // The icon fills what is left under a top margin. With a head 340 high and an icon of 120,
    // that is (340 - 148 - 12) / 120 = 1.5; the icon's middle then stands at 148 + 90 = 238 and
    // its top at 328.
    const float growth = std::min(MOST_GROWTH, (room.h - iconFoot - MARGIN) / icon->getSize().h);
    // Without room to grow, the layout's own arrangement stays, so nothing may be moved before
    // this test.
    if (growth <= 1) {
        return;
    }
    icon->setAnchorPoint(ANCHOR_CENTER);
    icon->setScale(growth);
    icon->setPosition({room.w / 2, iconFoot + icon->getSize().h * growth / 2});
    name->setAnchorPoint(ANCHOR_CENTER);
    name->setPosition({room.w / 2, nameMiddle});
    description->setSize({DESCRIPTION_WIDTH, descriptionHeight});
    description->setAlignment(HAlign::Center, VAlign::Top);
    description->setPosition({room.w / 2, MARGIN + descriptionHeight / 2});
}

void BuildInfoCanvas::updataview() {
    // The tick is dropped on each redraw and added again only under construction. So it cannot be
    // registered twice, and it does not go on to use a building that is finished or gone.
    removeEvent(COMMAND_SERVER_DATE);
    building_ = Player::getInstance().getBuildByIndex(slot_);
    // With an empty slot the buttons are hidden, which is why their handlers can use the building
    // without a null check.
    getChild("buttons")->setVisible(building_ && !building_->isLevelMax());
    progress_->setVisible(false);
    // This stands before the early return because the free time belongs to the player and is shown
    // for an empty slot as well.
    refreshFreeTime();
    if (!building_) {
        return;
    }
    icon_->setIcon(building_->getIcon());
    getChild<Text>("head/label_desc")->setString(building_->getDesc());
    const int nameLine = building_->isLevelMax() ? TOP_NAME_LINE : NAME_LINE;
    getChild<LabelElement>("head/label_name")
        ->setString(display::trans(nameLine, building_->getName(), building_->level, timeFormat(building_->getTime())));
    costs_->setData(building_, building_->getConsume());
    // The top level is tested first, so such a building gets neither progress nor a waiting state.
    if (building_->isLevelMax()) {
        showTopLevel();
    } else if (building_->isbuild()) {
        buildingOnbuild();
    } else {
        showWaiting();
    }
}

void BuildInfoCanvas::showTopLevel() {
    costs_->hide();
    getChild("bg_1")->setVisible(true);
    getChild<Sprite>("bg_1/picture")->loadTexture(building_->row.image);
}

void BuildInfoCanvas::buildingOnbuild() {
    progress_->show(building_->getSurplustime(), building_->alltime);
    // A building under construction cannot be removed, so the other two buttons take the wide
    // boxes.
    arrangeButtons(false);
    build_->setTitleText(display::trans(CANCEL));
    refreshSpeedUp();
    addEvent(COMMAND_SERVER_DATE, handler(this, &BuildInfoCanvas::tick));
}

void BuildInfoCanvas::showWaiting() {
    const bool built = building_->level > 0;
    // Only a resetType of 0 brings the remove button; the other two then move to the narrow boxes
    // to make room for it.
    arrangeButtons(building_->row.resetType == 0);
    build_->setTitleText(display::trans(built ? UPGRADE : BUILD));
    showSpeedUp(built ? UPGRADE_AT_ONCE : BUILD_AT_ONCE, false);
    // The rectangle is saved after the buttons are arranged, or the guide would point at the
    // button's earlier place.
    GuideManager::getInstance().saveStepRectByTarget(GuideSteps::CAMP_BUILD, *build_);
}

void BuildInfoCanvas::arrangeButtons(bool removable) {
    getChild("buttons/button_remove")->setVisible(removable);
    moveInto(*build_, *getChild(removable ? "buttons/narrow_build" : "buttons/wide_build"));
    moveInto(*speedUp_, *getChild(removable ? "buttons/narrow_speedup" : "buttons/wide_speedup"));
}

// One button serves all cases, so picture, title, icon and badge are each set both ways; anything
// left out would linger from the state before.
void BuildInfoCanvas::showSpeedUp(int title, bool free) {
    const std::string stem = free ? "ui_button_green" : "ui_button_gold";
    speedUp_->loadTextures(stem + ".png", stem + "_actived.png");
    speedUp_->setTitleText(display::trans(title));
    speedUp_->getChild("diamond_icon")->setVisible(!free);
    speedUp_->getChild("vip_badge")->setVisible(free);
}

void BuildInfoCanvas::refreshSpeedUp() {
    const bool free = BuildActions::isSpeedUpFree(*building_);
    showSpeedUp(free ? FINISH_FREE : SPEED_UP, free);
}

void BuildInfoCanvas::refreshFreeTime() {
    getChild<Text>("freetime_label")->setString(BuildActions::freeTimeText());
}

void BuildInfoCanvas::tick() {
    if (isVisible()) {
        progress_->show(building_->getSurplustime(), building_->alltime);
        // Whether finishing is free is asked again at each tick, so the button can turn from gold
        // to green while the page is open. The end of the construction is not handled here but
        // comes with the building's update event.
        refreshSpeedUp();
    }
}

void BuildInfoCanvas::buildOrCancel() {
    if (building_->isbuild()) {
        BuildActions::askToCancel(*this, building_);
    } else if (BuildActions::raise(building_, handler(this, &BuildInfoCanvas::buildOrCancel))) {
        GuideManager::getInstance().finishStep(GuideSteps::CAMP_BUILD, NextStep::Launch);
    }
}

void BuildInfoCanvas::speedUpOrBuy() {
    // The same test as in buildOrCancel keeps the two buttons in agreement: one cancels while the
    // other speeds up, or one raises in the normal time while the other does so at once.
    if (building_->isbuild()) {
        BuildActions::speedUp(*this, building_);
    } else {
        BuildActions::raiseAtOnce(*this, building_);
    }
}

} // namespace ironshoal
