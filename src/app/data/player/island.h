/// The player's base: its buildings, the mechas at home and damaged, the fleets that are out and the defence.
#pragma once

#include "app/data/building/BuildingBox.h"
#include "app/data/player/macheInfo.h"
#include "base/Signal.h"

#include <map>

namespace ironshoal {

class fleet;

using MechaList = std::vector<Ref<macheInfo>>;

class island {
public:
    /// The damaged mechas changed.
    Signal<> UPDATE_HURTMECHA;

    BuildingBox& getBuildBox() { return buildBox_; }

    /// The mechas at home, by sid.
    const std::map<int, Ref<macheInfo>>& getTroop() const { return troop_; }
    int getMachaCountBySid(int sid) const;
    /// The stacks of the home defence, each with its `fleetIndex`.
    const MechaList& getDefTroops() const { return defTroops_; }

    const MechaList& getHurtsTroop() const { return hurtTroop_; }
    bool isHurtMecha() const;
    /// What repairing them all costs in coin, or else in diamonds.
    std::int64_t getHurtsGold() const;
    std::int64_t getHurtsMoney() const;

    const std::vector<Ref<fleet>>& getFleetList() const { return fleetList_; }
    bool isFleet() const { return !fleetList_.empty(); }
    /// Whether one more fleet may set out.
    bool checkFleetCount() const;

    // These give new records, which the caller may change.
    /// One record for each kind, by sid: of the mechas at home and in the fleets, or only of those at home.
    MechaList getAllMecha() const;
    MechaList getAllUnusedMecha() const;
    /// The strongest six stacks, strongest first: of all mechas, or only of those at home.
    MechaList getRealMaxPowerroops() const;
    MechaList getMaxPowerroops() const;
    /// The player's fight value.
    std::int64_t getFightCount() const;

    void updateMechaBySid(int sid, int count);
    void updateHurtMechaBySid(int sid, int count);
    void deleteFleetBySid(int fleetId);

    void bytesRead(ByteBuffer& data);
    void bytesReadTroop(ByteBuffer& data);
    void bytesReadhurtTroop(ByteBuffer& data);
    /// All fleets, and one.
    void bytesGroupRead(ByteBuffer& data);
    void bytesUpdateFleetRead(ByteBuffer& data);
    void bytesDefenseRead(ByteBuffer& data);

    int buildNum = 0; ///< The build queues owned.

    // The server sends these, and no screen shows them.
    int islandSid = 0;
    int producenum = 0;
    int islandLevel = 0;
    int state = 0;
    int iosSystem = 0;

private:
    BuildingBox buildBox_;
    std::map<int, Ref<macheInfo>> troop_;
    MechaList hurtTroop_;
    std::vector<Ref<fleet>> fleetList_;
    MechaList defTroops_;
};

} // namespace ironshoal
