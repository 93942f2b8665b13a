/*
 * Works out what the next level of a technology costs, how long it takes and whether it can be
 * started. The cost row follows from the current level, and both the time and the verdict build on
 * it and on the level of the building at BUILD_INDEX_2.
 */
#include "app/data/technology/Technology.h"

#include "app/config/ActivityRows.h"
#include "app/config/Balance.h"
#include "app/config/IconFolders.h"
#include "app/data/Bounds.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "framework/Language.h"

#include <cmath>

namespace ironshoal {
namespace {

int centreLevel() {
    return Player::getInstance().island().getBuildBox().getLevelByIndex(BUILD_INDEX_2);
}

} // namespace

std::string Technology::getName() const {
    return display::trans(row.name);
}

std::string Technology::getDesc() const {
    return display::trans(row.desc);
}

std::string Technology::getIcon() const {
    return iconPath(row.icon);
}

bool Technology::isMaxLevel() const {
    return level >= MAX_TECHNOLOGY_LEVEL;
}

Consume Technology::getConsume() const {
    // Each level has its own row, counted up from consumeSid, which is the one for level 0. At the
    // top level the cap repeats the last row instead of running past it.
    return Consume(row.consumeSid + std::min(level, MAX_TECHNOLOGY_LEVEL - 1));
}

int Technology::getTime() const {
    const Player& player = Player::getInstance();
    const double vipSpeed = 1 + player.getVipConfig().technologySpeedup / 100.0;
    const double cut = player.activitybox().getService(ADVANCE_ACTIVITY, ADD_TEC_PRODUCT).value_or(0);
    // Speeds divide and the activity's cut multiplies: 3600 at a VIP bonus of 20, a workshop speed
    // of 1.5 and a cut of 0.25 gives 1500. Fractions round up.
    return saturated(std::ceil(getConsume().times / vipSpeed / workshopSpeed(centreLevel()) * (1 - cut)));
}

StudyVerdict Technology::getCanStudy() const {
    // The next level may not exceed the centre's, so level 5 needs a centre of 5. This is tested
    // first and hides a shortage of resources.
    if (level + 1 > centreLevel()) {
        return StudyVerdict::CentreTooLow;
    }
    return getConsume().isAffordable() ? StudyVerdict::Allowed : StudyVerdict::ShortOfResources;
}

void Technology::setIsOpen(bool open, int unlockLevel) {
    isopen = open;
    limitlevel = unlockLevel;
}

} // namespace ironshoal
