/*
 * Shows one building as a work row and switches it between rest and construction. `setBuilding`
 * picks the state from `isbuild()`, and COMMAND_BUILDING_UPDATE runs it again for a building with
 * the same index. During construction each COMMAND_SERVER_DATE moves the bar and looks again at
 * whether speeding up is free.
 */
#include "uiscript/control/build/RapidBuildControl.h"

#include "app/data/EventType.h"
#include "app/data/building/Building.h"
#include "engine/Button.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/PopOptions.h"
#include "uiscript/control/CommonTexts.h"
#include "uiscript/control/build/BuildActions.h"
#include "uiscript/control/build/ProductCostView.h"
#include "uiscript/control/build/WorkProgress.h"

namespace ironshoal {
namespace {

constexpr int BUILD_TIME = 1067;
constexpr int FREE = 1208;
constexpr Size COST_TABLE{600, 290};

} // namespace

void RapidBuildControl::init() {
    WorkRow::init();
    info_->onTap(handler(this, &RapidBuildControl::showCosts));
    begin_->onTap(handler(this, [this] { levelUp(building_); }));
    cancel_->onTap(handler(this, [this] { BuildActions::askToCancel(*this, building_); }));
    speedUp_->onTap(handler(this, [this] { BuildActions::speedUp(*this, building_); }));
    addEvent(COMMAND_BUILDING_UPDATE, handler(this, &RapidBuildControl::onBuildingUpdate));
}

void RapidBuildControl::setBuilding(const Ref<Building>& building) {
    building_ = building;
    if (building->isbuild()) {
        showTitle(building->getIcon(), nextLevelText(building->getName(), building->level));
        showAtWork(building->getSurplustime(), building->alltime);
        refreshSpeedUp();
        // This must follow `showAtWork`, which removes the same event; added earlier, the
        // subscription would be lost and the bar would stand still.
        addEvent(COMMAND_SERVER_DATE, handler(this, &RapidBuildControl::tick));
    } else {
        showTitle(building->getIcon(), nameAndLevelText(building->getName(), building->level));
        showAtRest(display::trans(BUILD_TIME, timeFormat(building->getTime())), COLOR_ACID_BLUE);
        refreshButtonLevelupStatus();
    }
}

void RapidBuildControl::refreshButtonLevelupStatus() {
    begin_->setEnabled(!building_->isLevelMax() && building_->getCanBuild() == BuildVerdict::Allowed);
}

void RapidBuildControl::onBuildingUpdate(const Ref<Building>& building) {
    // The index identifies the building, so an update may bring another object, which then
    // replaces the one held. Before the first `setBuilding` there is nothing to compare with.
    if (building_ && building->index == building_->index) {
        setBuilding(building);
    }
}

void RapidBuildControl::tick() {
    progress_->advance(building_->getSurplustime(), building_->alltime);
    refreshSpeedUp();
}

void RapidBuildControl::refreshSpeedUp() {
    // The answer can change between two ticks, so both branches set the textures and the title in
    // full.
    if (BuildActions::isSpeedUpFree(*building_)) {
        speedUp_->loadTextures("ui_button_green.png", "ui_button_green_actived.png");
        speedUp_->setTitleText(display::trans(FREE));
    } else {
        speedUp_->loadTextures("button_speed_up.png", "button_speed_up_actived.png");
        speedUp_->setTitleText("");
    }
}

void RapidBuildControl::showCosts() {
    const auto table = create<ProductCostView>(COST_TABLE);
    table->setData(building_, building_->getConsume());
    display::showPop({.info = table, .title = building_->getName(), .mask = true});
}

void RapidBuildControl::levelUp(const Ref<Building>& building) {
    // The callback repeats this call with the building captured at the tap, even if the row has
    // been given another one since.
    BuildActions::raise(building, handler(this, [this, building] { levelUp(building); }));
}

} // namespace ironshoal
