/*
 * Fills the troops, damaged mechas, fleets and defence from the server's records and keeps them
 * current as single counts or fleets change. Strength is worked out on demand: countByKind merges
 * stacks into fresh records, strongestArmy uses those up to form an army, and getFightCount adds
 * up and scales it. The records must be fresh, because strongestArmy lowers their counts and would
 * otherwise empty the home troops. The reads share one buffer, so each has to consume its whole
 * part before the next begins.
 */
#include "app/data/player/island.h"

#include "app/data/Bounds.h"
#include "app/data/EventType.h"
#include "app/data/RecordGetters.h"
#include "app/data/map/fleet.h"
#include "app/data/player/Player.h"
#include "framework/api/NoticeCenter.h"

#include <cmath>

namespace ironshoal {
namespace {

constexpr double FIGHT_VALUE_SCALE = 0.2;

// The length comes first, as one byte. An unknown sid or slot yields null and is left out, but its
// bytes are consumed by then, so the following record still starts in the right place.
MechaList readMechas(ByteBuffer& data, Ref<macheInfo> (*readOne)(ByteBuffer&)) {
    MechaList mechas;
    for (int left = data.readUnsignedByte(); left > 0; --left) {
        if (auto mecha = readOne(data)) {
            mechas.push_back(std::move(mecha));
        }
    }
    return mechas;
}

/// New records of the mechas at home and in the given fleets, one for each kind.
MechaList countByKind(const std::map<int, Ref<macheInfo>>& home, const std::vector<Ref<fleet>>& fleets) {
    // Doubles keep the sum of several stacks from overflowing an int; saturated narrows it at the
    // end. The map also sorts the result by sid.
    std::map<int, double> counts;
    for (const auto& [sid, mecha] : home) {
        counts[sid] += mecha->count;
    }
    for (const auto& out : fleets) {
        for (const auto& stack : out->getFleetTroop()) {
            counts[stack->sid] += stack->count;
        }
    }
    MechaList kinds;
    for (const auto& [sid, count] : counts) {
        kinds.push_back(std::make_shared<macheInfo>(sid, saturated(count)));
    }
    return kinds;
}

/// Takes the most valuable stack that the candidates can fill, again and again. It uses the candidates up.
MechaList strongestArmy(const MechaList& candidates) {
    // Runs parallel to candidates: values[i] is the worth of the stack that candidates[i] can fill
    // with what it has left.
    std::vector<double> values;
    for (const auto& candidate : candidates) {
        values.push_back(candidate->getExactFight());
    }
    MechaList army;
    while (army.size() < Player::ARMY_COUNT) {
        const auto best = std::ranges::max_element(values);
        // An empty list gives the end iterator, which must not be dereferenced. A best value of 0
        // means that nothing left can fight, so the army may stay below ARMY_COUNT.
        if (best == values.end() || *best <= 0) {
            break;
        }
        macheInfo& candidate = *candidates[best - values.begin()];
        // One kind may fill several stacks: 250 mechas, with room for 100 in a stack, can give
        // 100, 100 and 50.
        army.push_back(std::make_shared<macheInfo>(candidate.row, candidate.getFightCount()));
        candidate.changeCount(-army.back()->count);
        *best = candidate.getExactFight();
    }
    return army;
}

// Rounds up once, on the total: three mechas at 0.4 cost 1.2, which becomes 2, where rounding each
// would give 3.
template <class Price>
std::int64_t repairPrice(const MechaList& damaged, Price MechaRow::*column) {
    double sum = 0;
    for (const auto& mecha : damaged) {
        sum += static_cast<double>(mecha->row.*column) * mecha->count;
    }
    return static_cast<std::int64_t>(std::ceil(sum));
}

void announceTroops() {
    sendEvent(COMMAND_MECHA_COUNT_UPDATE, Delivery::NextFrame);
    sendEvent(COMMAND_PLAYER_POWER_CHANGE, Delivery::NextFrame);
}

} // namespace

int island::getMachaCountBySid(int sid) const {
    const auto home = troop_.find(sid);
    return home != troop_.end() ? home->second->count : 0;
}

bool island::isHurtMecha() const {
    return std::ranges::any_of(hurtTroop_, [](const auto& mecha) { return mecha->count > 0; });
}

// Coin prices stand in the repairm column, the diamond prices for getHurtsMoney in repairg.
std::int64_t island::getHurtsGold() const {
    return repairPrice(hurtTroop_, &MechaRow::repairm);
}

std::int64_t island::getHurtsMoney() const {
    return repairPrice(hurtTroop_, &MechaRow::repairg);
}

bool island::checkFleetCount() const {
    return std::ssize(fleetList_) < Player::getInstance().getMaxFightCount();
}

MechaList island::getAllMecha() const {
    return countByKind(troop_, fleetList_);
}

MechaList island::getAllUnusedMecha() const {
    return countByKind(troop_, {});
}

MechaList island::getRealMaxPowerroops() const {
    return strongestArmy(getAllMecha());
}

MechaList island::getMaxPowerroops() const {
    return strongestArmy(getAllUnusedMecha());
}

// Truncates only after scaling the sum: stacks worth 1000 and 503 give 300.6, hence 300. Mechas
// out in fleets count too.
std::int64_t island::getFightCount() const {
    double sum = 0;
    for (const auto& stack : getRealMaxPowerroops()) {
        sum += stack->getExactFight();
    }
    return static_cast<std::int64_t>(sum * FIGHT_VALUE_SCALE);
}

// The count is the new total, not a difference. A known kind is changed in its existing record; an
// unknown sid adds nothing, though the events still go out.
void island::updateMechaBySid(int sid, int count) {
    if (count <= 0) {
        troop_.erase(sid);
    } else if (const auto home = troop_.find(sid); home != troop_.end()) {
        home->second->count = count;
    } else if (auto mecha = ConfigManager::getmecha(sid, count)) {
        troop_[sid] = std::move(mecha);
    }
    announceTroops();
}

void island::updateHurtMechaBySid(int sid, int count) {
    if (count <= 0) {
        std::erase_if(hurtTroop_, [sid](const auto& mecha) { return mecha->sid == sid; });
    } else if (const auto hurt = std::ranges::find(hurtTroop_, sid, &macheInfo::sid); hurt != hurtTroop_.end()) {
        (*hurt)->count = count;
    } else if (auto mecha = ConfigManager::getmecha(sid, count)) {
        hurtTroop_.push_back(std::move(mecha));
    }
    UPDATE_HURTMECHA.dispatchEvent();
    sendEvent(COMMAND_MECHG_REPAIR, Delivery::NextFrame);
}

void island::deleteFleetBySid(int fleetId) {
    const auto out = std::ranges::find(fleetList_, fleetId, &fleet::id);
    // An unknown id is ignored without an event. destory has to come before erase, which
    // invalidates the iterator.
    if (out != fleetList_.end()) {
        (*out)->destory();
        fleetList_.erase(out);
        sendEvent(COMMAND_FLEET_UPDATA);
    }
}

void island::bytesRead(ByteBuffer& data) {
    islandSid = data.readUnsignedShort();
    buildNum = data.readUnsignedByte();
    producenum = data.readUnsignedByte();
    islandLevel = data.readUnsignedByte();
    state = data.readUnsignedByte();
    iosSystem = data.readInt();
    buildBox_.bytesRead(data);
    bytesReadTroop(data);
    bytesReadhurtTroop(data);
    bytesGroupRead(data);
    bytesDefenseRead(data);
}

void island::bytesReadTroop(ByteBuffer& data) {
    // Read in full before the old troops are cleared. If a sid occurs twice, the later record
    // replaces the earlier; their counts are not added.
    const MechaList mechas = readMechas(data, macheInfo::bytesRead);
    troop_.clear();
    for (const auto& mecha : mechas) {
        troop_[mecha->sid] = mecha;
    }
    announceTroops();
}

void island::bytesReadhurtTroop(ByteBuffer& data) {
    hurtTroop_ = readMechas(data, macheInfo::bytesRead);
    UPDATE_HURTMECHA.dispatchEvent();
    sendEvent(COMMAND_PLAYER_POWER_CHANGE, Delivery::NextFrame);
}

void island::bytesGroupRead(ByteBuffer& data) {
    // A fleet draws its route as it is read, so each is held at once: the next list then ends it, whatever happens.
    for (const auto& old : std::exchange(fleetList_, {})) {
        old->destory();
    }
    for (int left = data.readUnsignedByte(); left > 0; --left) {
        auto out = std::make_shared<fleet>();
        out->bytesRead(data);
        fleetList_.push_back(std::move(out));
    }
    sendEvent(COMMAND_FLEET_UPDATA);
}

void island::bytesUpdateFleetRead(ByteBuffer& data) {
    // The id is read here to find the fleet, so bytesUpdateRead gets it as an argument and
    // continues behind it.
    const int fleetId = data.readUnsignedByte();
    if (const auto known = std::ranges::find(fleetList_, fleetId, &fleet::id); known != fleetList_.end()) {
        (*known)->bytesUpdateRead(data, fleetId);
    } else {
        auto out = std::make_shared<fleet>();
        out->bytesUpdateRead(data, fleetId);
        fleetList_.push_back(std::move(out));
    }
    sendEvent(COMMAND_FLEET_UPDATA);
}

void island::bytesDefenseRead(ByteBuffer& data) {
    defTroops_ = readMechas(data, macheInfo::bytesFleetRead);
}

} // namespace ironshoal
