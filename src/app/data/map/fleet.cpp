/*
 * Turns a server record into a fleet's present leg and answers questions about its progress. The
 * record is read into a fresh object that then replaces this one whole. A gathering fleet gets an
 * island and a leg length worked out from its cargo; in other states it gets a route between the
 * base and the target. The time methods compare startTime_ and allTime_ with the server clock, so
 * they hold for the record read last.
 */
#include "app/data/map/fleet.h"

#include "app/data/RecordList.h"
#include "app/data/ServerTimer.h"
#include "app/data/map/MapNode.h"
#include "app/data/map/Warpath.h"
#include "app/data/player/Player.h"
#include "app/data/player/macheInfo.h"
#include "base/ByteBuffer.h"
#include "framework/Language.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace ironshoal {
namespace {

/// A target code from this up is the island kind times this, plus the richness.
constexpr int RICH_TARGET = 1000;

/// Where routes meet the pictures, from their bottom-left corners.
constexpr Vec2 HOME_PORT{60, 73};
constexpr Vec2 TARGET_PORT{80, 54};

constexpr int TEXT_OUTWARD = 2037;
constexpr int TEXT_GATHERING = 2038;
constexpr int TEXT_RETURNING = 2039;

Vec2 pictureCorner(Cell cell, MapNodeType type) {
    return transDisplayPoint(cell) - Vec2(0, MAP_CELL_HEIGHT) + getInnerFixPosition(cell, type);
}

} // namespace

void fleet::bytesRead(ByteBuffer& data) {
    bytesUpdateRead(data, data.readUnsignedByte());
}

void fleet::bytesUpdateRead(ByteBuffer& data, int fleetId) {
    // readRecord appends to the troop list and adds to the capacity, so it needs an empty object.
    // The replacement also clears the island of an earlier gathering leg.
    fleet next;
    next.id = fleetId;
    next.readRecord(data);
    // The old route has to end while warpath_ still points to it, since the move assignment below
    // overwrites that pointer.
    destory();
    *this = std::move(next);
    if (state_ == FleetState::Gathering) {
        startGathering();
    } else {
        initWarpath();
    }
}

void fleet::readRecord(ByteBuffer& data) {
    const int code = data.readUnsignedShort();
    // Code 3002 gives kind 3 with richness 2; code 7 is kind 7 with richness 0.
    sid_ = code >= RICH_TARGET ? code / RICH_TARGET : code;
    strength = code >= RICH_TARGET ? code % RICH_TARGET : 0;
    target_.x = data.readUnsignedShort();
    target_.y = data.readUnsignedShort();
    name_ = data.readUTF();
    fleetlevel_ = data.readUnsignedByte();
    state_ = static_cast<FleetState>(data.readUnsignedByte());
    startTime_ = data.readInt();
    allTime_ = data.readInt();
    for (const auto& stack : readFormation(data)) {
        if (stack) {
            fleetTroop_.push_back(stack);
            capacity_ += std::int64_t{stack->row.load} * stack->count;
        }
    }
}

void fleet::startGathering() {
    island.emplace(sid_);
    island->setLevel(fleetlevel_);
    island->setRichLevel(strength);
    // On an island without output the cargo never fills, and the server's time stands.
    if (const double perSecond = island->getPerSecendProductNoFloor(); perSecond > 0) {
        // A capacity of 1000 at 3 per second takes 334 seconds, as a started second counts whole.
        const double seconds = std::ceil(static_cast<double>(capacity_) / perSecond);
        // Limited before the cast, since converting a double beyond the range of int is undefined.
        allTime_ = static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max()));
    }
}

void fleet::initWarpath() {
    const Vec2 home = pictureCorner(ownBaseCell(), MAPNODE_PLAYER) + HOME_PORT;
    const Vec2 target = pictureCorner(target_, nodeTypeOf(sid_)) + TARGET_PORT;
    warpath_ = state_ == FleetState::Outward ? Warpath::create(home, target, startTime_, allTime_)
                                             : Warpath::create(target, home, startTime_, allTime_);
}

void fleet::destory() {
    if (const auto path = std::exchange(warpath_, nullptr)) {
        path->destory();
    }
}

std::string fleet::getStateStr() const {
    switch (state_) {
    case FleetState::Outward: return display::trans(TEXT_OUTWARD);
    case FleetState::Gathering: return display::trans(TEXT_GATHERING);
    case FleetState::Returning: return display::trans(TEXT_RETURNING);
    }
    // Reached when the state byte matched none of the enumerators, as the cast in readRecord
    // accepts other values too.
    return "error";
}

Ref<macheInfo> fleet::getFleetMechaByIndex(int slot) const {
    return findRecord(fleetTroop_, &macheInfo::fleetIndex, slot);
}

int fleet::getFleetTime() const {
    // std::clamp needs an upper bound that is not below the lower one, so a negative allTime_
    // counts as 0.
    return static_cast<int>(
        std::clamp<Timestamp>(ServerTimer::getInstance().time() - startTime_, 0, std::max(0, allTime_)));
}

int fleet::getSurplusTime() const {
    const Timestamp left = startTime_ + allTime_ - ServerTimer::getInstance().time();
    return static_cast<int>(std::clamp<Timestamp>(left, 0, std::numeric_limits<int>::max()));
}

int fleet::quickTimeResource() const {
    return Player::getInstance().time2diamond(getSurplusTime());
}

} // namespace ironshoal
