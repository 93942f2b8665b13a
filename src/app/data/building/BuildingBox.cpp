/*
 * Keeps the base's buildings in a map by slot, changes it from the server's records and answers
 * queries on it. A whole read starts from the city's slots at level 0, lays the records over them
 * and then swaps the result in, while single reads and removals work on the live map. A building
 * that is replaced, removed or cleared gets `destory`, and events go out only once the map has
 * changed. Queries by kind or state go through `select`, which keeps the order of the slots.
 */
#include "app/data/building/BuildingBox.h"

#include "app/config/GameTables.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/player/Player.h"
#include "app/data/skill/battlebuff.h"
#include "app/data/technology/TechnologyBox.h"
#include "base/ByteBuffer.h"
#include "base/Log.h"
#include "framework/api/NoticeCenter.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

using Slots = std::map<int, Ref<Building>>;

// `isNew` is false both for a building updated in place and for an unknown kind, so check
// `building` first.
struct ReadBuilding {
    Ref<Building> building; ///< Null for an unknown kind.
    bool isNew = false;
};

ReadBuilding readRecord(ByteBuffer& data, Slots& slots) {
    const int sid = data.readUnsignedShort();
    const int slot = data.readByte();
    if (!gameTables().building_config.contains(sid)) {
        ASSERT(fmt::format("<BuildingBox>:no building has the sid {}", sid), DEBUG_ERROR);
        // The rest of the record must still be consumed, or the next record would be read from the
        // middle of this one.
        Building::skip(data);
        return {};
    }
    // The same kind in the same slot is updated in place, so screens that hold the building see
    // the change, and it remains the object on which `emptyCity` set the limit level.
    if (const auto held = slots.find(slot); held != slots.end() && held->second->sid == sid) {
        held->second->bytesRead(data);
        return {held->second};
    }
    const auto building = std::make_shared<Building>(sid, slot);
    building->bytesRead(data);
    // A vacant slot gives null here, so `destory` runs only for a building of another kind that
    // stood in the slot.
    if (const auto replaced = std::exchange(slots[slot], building)) {
        replaced->destory();
    }
    return {building, true};
}

// Every slot of the city table gets a building at level 0, so a slot for which the server sends no
// record can still be looked up and shows the centre level that opens it.
Slots emptyCity() {
    Slots slots;
    for (const CitySlot& site : gameTables().citybuild_config.citySlots) {
        slots[site.slot] = std::make_shared<Building>(site.sid, site.slot);
        slots[site.slot]->setLimitLevel(site.openLevel);
    }
    return slots;
}

double withCapacityResearch(std::int64_t capacity) {
    return capacity * (1 + Player::getInstance().technologyBox().getTechnologyValueByType(ADD_CAPACITY));
}

} // namespace

// The notices wait for the server clock's `started` event and are then scheduled for whatever
// buildings the box holds at that moment.
BuildingBox::BuildingBox() {
    ServerTimer::getInstance().started.addEventListener(handler(this, [this] {
        for (const auto& [slot, building] : buildings_) {
            building->scheduleNotices();
        }
    }));
}

Ref<Building> BuildingBox::getBuildingByIndex(int slot) const {
    const auto held = buildings_.find(slot);
    return held != buildings_.end() ? held->second : nullptr;
}

int BuildingBox::getLevelByIndex(int slot) const {
    const auto building = getBuildingByIndex(slot);
    return building ? building->level : 0;
}

// Buildings at level 0 count too, since the city's slots are filled before anything is built on
// them.
int BuildingBox::getBuildCount(BuildingKind kind) const {
    return static_cast<int>(ofKind(kind).size());
}

BuildingList BuildingBox::getSourceBuilding() const {
    return select([](const Building& building) { return building.row.type == BUILD_ON_PRODUCT; });
}

Ref<Building> BuildingBox::getMaxSourceBuild(BuildingKind kind) const {
    const BuildingList buildings = ofKind(kind);
    // The maximum of an empty range is undefined, hence the check. Among equal levels the first
    // one wins, which is the one in the lowest slot.
    return buildings.empty() ? nullptr : std::ranges::max(buildings, {}, &Building::level);
}

int BuildingBox::getMaxSourceBuildLevel(BuildingKind kind) const {
    const auto building = getMaxSourceBuild(kind);
    return building ? building->level : 0;
}

int BuildingBox::getOnbuildLength() const {
    // The number of constructions is capped by the player's `getBuildCount`: three constructions
    // with a count of 2 give 2.
    return std::min(static_cast<int>(select(&Building::isbuild).size()), Player::getInstance().getBuildCount());
}

BuildingList BuildingBox::getBuilds() const {
    BuildingList rising = select([](const Building& building) { return building.level > 0 && !building.isLevelMax(); });
    std::ranges::stable_sort(rising, {}, [](const auto& building) {
        // False sorts before true, so constructions come first. One that ends at 500 has the key
        // (false, 500), an idle building of level 3 has (true, 3). The stable sort leaves ties in
        // slot order.
        return std::pair(!building->isbuild(), building->isbuild() ? building->endtime : building->level);
    });
    return rising;
}

SourceOutput BuildingBox::getSourceProduct(BuildingKind kind) const {
    const Player& player = Player::getInstance();
    const EffectType effect = outputEffect(kind);
    double base = 0;
    for (const auto& building : withCentre(kind)) {
        base += building->getLevelRow().hourlyOutput();
    }
    // Research and campaign values are fractions, while the buff value is a percentage. The
    // bonuses add up and don't compound: a base of 1000 with 0.1, 0.05 and 20 gives 150 + 200 =
    // 350, so the total is 1350.
    const double append =
        base * (player.technologyBox().getTechnologyValueByType(effect) + player.battlebuffBox().getBuff(effect)) +
        base * player.buffBox().getBuffValueByType(effect) / 100;
    return {base, append, base + append};
}

double BuildingBox::getSourceCapacity(BuildingKind kind) const {
    std::int64_t capacity = 0;
    for (const auto& building : withCentre(kind)) {
        capacity += building->getLevelRow().capacity;
    }
    // `getCampProtect` has the research applied already, so it is added outside. With 5000 from
    // the buildings, 2000 in the warehouses and research of 0.1, the result is 5500 + 2200 = 7700.
    return withCapacityResearch(capacity) + getCampProtect();
}

double BuildingBox::getCampProtect() const {
    std::int64_t capacity = 0;
    for (const int slot : {BUILD_INDEX_3, BUILD_INDEX_4}) {
        if (const auto warehouse = getBuildingByIndex(slot)) {
            capacity += warehouse->getLevelRow().capacity;
        }
    }
    return withCapacityResearch(capacity);
}

void BuildingBox::bytesRead(ByteBuffer& data) {
    // The records go into a separate map, so the box keeps its old buildings until the whole list
    // has been read.
    Slots slots = emptyCity();
    for (int left = data.readByte(); left > 0; --left) {
        readRecord(data, slots);
    }
    clear();
    buildings_ = std::move(slots);
    sendEvent(COMMAND_BUILDINGBOX_UPDATE);
}

void BuildingBox::byteReadBuild(ByteBuffer& data) {
    const auto [building, isNew] = readRecord(data, buildings_);
    if (!building) {
        return;
    }
    // A building that takes the place of another kind is new as well, and goes out as
    // `COMMAND_BUILDING_ADD`.
    sendEvent(isNew ? COMMAND_BUILDING_ADD : COMMAND_BUILDING_UPDATE, building);
    if (!isNew && building->ptype == BUILD_BASECENTER) {
        sendEvent(COMMAND_BUILD_CENTER_UPDATE, building);
    }
}

void BuildingBox::bytesReadDelete(ByteBuffer& data) {
    const int slot = data.readByte();
    // The entry leaves the map first, so a listener that looks up the slot finds nothing. For a
    // slot without an entry nothing is sent.
    if (const auto removed = buildings_.extract(slot)) {
        removed.mapped()->destory();
        sendEvent(COMMAND_BUILDING_REMOVE, slot);
    }
}

void BuildingBox::clear() {
    // The map is emptied before the first `destory`, so nothing reached from there can find a
    // building that is being stopped. No event is sent.
    for (const auto& [slot, building] : std::exchange(buildings_, {})) {
        building->destory();
    }
}

BuildingList BuildingBox::select(const std::function<bool(const Building&)>& wanted) const {
    BuildingList selected;
    for (const auto& [slot, building] : buildings_) {
        if (wanted(*building)) {
            selected.push_back(building);
        }
    }
    return selected;
}

BuildingList BuildingBox::ofKind(BuildingKind kind) const {
    return select([kind](const Building& building) { return building.ptype == kind; });
}

BuildingList BuildingBox::withCentre(BuildingKind kind) const {
    // One test for both conditions counts the centre once, even if `kind` is the centre itself.
    return select(
        [kind](const Building& building) { return building.ptype == kind || building.ptype == BUILD_BASECENTER; });
}

} // namespace ironshoal
