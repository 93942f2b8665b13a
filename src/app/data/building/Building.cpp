/*
 * Models one building in a slot: what its next level costs, how long that takes, what it can
 * produce, and the state of a running construction. The server's message sets level and times
 * through bytesRead(), which also decides whether the building follows the server clock and plans
 * the local notices. On each tick handlerEvent() reports a finished construction once and passes
 * the time to the production box. Costs and build times rest on costOfLevel() and are recomputed
 * on every call.
 */
#include "app/data/building/Building.h"

#include "app/Presenter.h"
#include "app/config/GameTables.h"
#include "app/config/IconFolders.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/build/BuildConnects.h"
#include "app/data/Bounds.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/bundle/propInfo.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "app/data/technology/TechnologyBox.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/api/NoticeCenter.h"
#include "platform/LocalPushProxy.h"

#include <cmath>

namespace ironshoal {
namespace {

constexpr int TEXT_SLOT_LOCKED = 10007;
constexpr int TEXT_CONSTRUCTION_DONE = 10071;

int baseCentreLevel() {
    return Player::getInstance().island().getBuildBox().getLevelByIndex(BUILD_INDEX_0);
}

/// The server then completes constructions without being asked.
bool buildsAutomatically() {
    const Player& player = Player::getInstance();
    return player.buffBox().getBuffBySid(BUFF_AUTO_BUILD) && player.getStatus(STATUS_AUTOBUILD_SWITCH) == 1;
}

struct Construction {
    int level;
    Timestamp end;
    int duration;

    // Braces evaluate their elements from left to right, which keeps the reads in the buffer's
    // order; function arguments would not guarantee that.
    static Construction read(ByteBuffer& data) { return {readLevel(data), data.readInt(), data.readInt()}; }
};

} // namespace

Building::Building(int sid, int slot)
    : row(gameTables().building_config.at(sid)), sid(sid), ptype(row.ptype), index(slot), level(row.level),
      productbox_(ptype, slot) {}

std::string Building::getName() const {
    return display::trans(row.name);
}

std::string Building::getDesc() const {
    if (row.desc == 0) {
        return "";
    }
    const Consume present = getLevelRow();
    if (yieldsResources(ptype)) {
        return display::trans(row.desc, moneyFormat(present.hourlyOutput()), moneyFormat(present.capacity));
    }
    return ptype == BUILD_WAREHOUSE ? display::trans(row.desc, moneyFormat(present.capacity))
                                    : display::trans(row.desc);
}

std::string Building::getIcon() const {
    return iconPath(row.icon);
}

void Building::setIndex(int slot) {
    index = slot;
    // The box is bound to its slot, so a new one is made, and what the old one had read is
    // dropped.
    productbox_ = ProductionBox(ptype, slot);
}

bool Building::checkOpenAndShowtips(bool show) const {
    const bool open = limitlevel <= baseCentreLevel();
    if (!open && show && Presenter::hasInstance()) {
        Presenter::getInstance().showPop(
            {.message = Message::of(TEXT_SLOT_LOCKED, getName(), limitlevel), .style = Alert::Style::Hint});
    }
    return open;
}

void Building::setLevelSendEvent(int newLevel) {
    // exchange() returns the old level, so the event goes out only on a real change.
    // shared_from_this() needs the building to be owned by a shared pointer.
    if (std::exchange(level, newLevel) != newLevel) {
        sendEvent(COMMAND_BUILDING_UPDATE, shared_from_this());
    }
}

Consume Building::getLevelRow() const {
    return costOfLevel(level);
}

Consume Building::getConsume() const {
    // At the top level there is no next one, so the present level's row serves.
    return costOfLevel(isLevelMax() ? level : level + 1);
}

Consume Building::costOfLevel(int wanted) const {
    // Level rows follow one another from consumeSid: if that is 500, level 3 uses 502. Level 0, or
    // a building without such rows, gives an empty Consume.
    return row.consumeSid != 0 && wanted > 0 ? Consume(row.consumeSid + wanted - 1) : Consume();
}

int Building::getTime() const {
    const Player& player = Player::getInstance();
    const double speed = 1 + player.technologyBox().getTechnologyValueByType(ADD_BUILD);
    const double cut = player.activitybox().getService(ADVANCE_ACTIVITY, ADD_BUILD).value_or(0);
    // Technology raises the speed and the activity cuts what is left: 1000 at speed 1.25 is 800,
    // and a cut of 0.2 leaves 640. Fractions round up.
    return saturated(std::ceil(getConsume().times / speed * (1 - cut)));
}

BuildVerdict Building::getCanBuild() const {
    // Checked before resources: with the centre at 5, a building at 4 may go to 5, but one at 5
    // must wait. The centre itself is exempt.
    if (ptype != BUILD_BASECENTER && level >= baseCentreLevel()) {
        return BuildVerdict::CentreTooLow;
    }
    return getConsume().isAffordable() ? BuildVerdict::Allowed : BuildVerdict::ShortOfResources;
}

int Building::getOneClickDimaondConsume() const {
    const double price = getConsume().diamondPrice(getTime() - Player::getInstance().getFreeBuildtime());
    // Rounded down, but at least one diamond: 7.9 costs 7 and 0.4 costs 1.
    return std::max(1, saturated(std::floor(price)));
}

int Building::getSurplustime() const {
    return ServerTimer::getInstance().remaining(endtime, alltime);
}

int Building::getSpeedupCost() const {
    return Player::time2diamond(getSurplustime() - Player::getInstance().getFreeBuildtime());
}

ProductList Building::getProductList() const {
    ProductList list;
    for (const Unlock& unlock : row.limitproduce) {
        if (ptype == BUILD_CAMP || ptype == BUILD_REMAKE_CAMP) {
            list.mechas.push_back(std::make_shared<macheInfo>(unlock.sid));
            list.mechas.back()->setIsOpenAndLimitLevel(unlock.level);
            list.mechas.back()->setBuildIndex(index);
        } else if (ptype == BUILD_TECHNOLOGYCENTER) {
            list.technologies.push_back(Player::getInstance().technologyBox().getTechnology(unlock.sid));
            list.technologies.back()->setIsOpen(level >= unlock.level, unlock.level);
        } else if (ptype == BUILD_PRODUCE) {
            // Unlike mechas and technologies, an item is listed without its unlock level.
            list.props.push_back(std::make_shared<propInfo>(unlock.sid));
        }
    }
    return list;
}

void Building::bytesRead(ByteBuffer& data) {
    const auto construction = Construction::read(data);
    productbox_.bytesRead(data);
    level = construction.level;
    endtime = construction.end;
    alltime = construction.duration;
    // The message gives end and duration: 5000 and 600 make a start of 4400.
    starttime = endtime - alltime;
    // The message may bring a new construction, whose end has to be reported again.
    completionSent_ = false;
    if (isbuild() || !productbox_.isEmpty()) {
        addEvent(COMMAND_SERVER_DATE, handler(this, &Building::handlerEvent), MAX_PRORITY);
    } else {
        removeEvent(COMMAND_SERVER_DATE);
    }
    scheduleNotices();
}

void Building::skip(ByteBuffer& data) {
    Construction::read(data);
}

void Building::bytesWrite(ByteBuffer& data) const {
    data.writeByte(index).writeShort(sid);
}

void Building::scheduleNotices() const {
    const ServerTimer& clock = ServerTimer::getInstance();
    // No delay can be worked out yet. The box calls again when the time is known.
    if (!clock.isRunning()) {
        return;
    }
    // The slot number ties a notice to its building, so that a later call can cancel the same one.
    const std::string tag = std::to_string(index);
    if (isbuild() && clock.time() < endtime) {
        LocalPushProxy::getInstance().send(LocalPushKind::Construction,
                                           display::trans(TEXT_CONSTRUCTION_DONE, getName()),
                                           static_cast<double>(getSurplustime()) + ServerTimer::NOTICE_MARGIN, tag);
    } else {
        LocalPushProxy::getInstance().cancel(LocalPushKind::Construction, tag);
    }
    productbox_.scheduleNotice();
}

void Building::destory() {
    removeEvent(COMMAND_SERVER_DATE);
}

void Building::handlerEvent(Timestamp now) {
    // buildsAutomatically() is asked anew on later ticks, so if it turns false while the finished
    // construction is still open, the request goes out then.
    if (isbuild() && endtime <= now && !completionSent_ && !buildsAutomatically()) {
        completionSent_ = true;
        ConnectManager::connect<BuildCompleteConnect>(shared_from_this());
    }
    productbox_.checkTime(now);
}

} // namespace ironshoal
