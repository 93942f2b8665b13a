/// A group of the player's mecha stacks that is out on the world map, to gather or to attack.
#pragma once

#include "app/data/map/MapGrid.h"
#include "app/data/map/SourceIsland.h"
#include "base/Clock.h"
#include "base/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace ironshoal {

class ByteBuffer;
class macheInfo;
class Warpath;

enum class FleetState { Outward = 1, Gathering, Returning };

class fleet {
public:
    int id = 0;
    int strength = 0;                   ///< The target's richness; 0 is plain.
    std::optional<SourceIsland> island; ///< The island being worked, while gathering.

    /// Reads the id, then the record.
    void bytesRead(ByteBuffer& data);
    /// Reads the record, ends the old route and draws the new leg.
    void bytesUpdateRead(ByteBuffer& data, int fleetId);
    /// Ends the route, if there is one.
    void destory();

    // The target: its island kind, name, level and cell.
    int getSid() const { return sid_; }
    const std::string& getName() const { return name_; }
    int getFleetLevel() const { return fleetlevel_; }
    int getX() const { return target_.x; }
    int getY() const { return target_.y; }
    Cell cell() const { return target_; }

    FleetState getState() const { return state_; }
    std::string getStateStr() const;

    const std::vector<Ref<macheInfo>>& getFleetTroop() const { return fleetTroop_; }
    /// The stack in a formation slot (0 to 5), or null.
    Ref<macheInfo> getFleetMechaByIndex(int slot) const;
    /// The cargo that the fleet can carry.
    std::int64_t getCapacity() const { return capacity_; }

    /// The seconds of the whole leg; while gathering, those that fill the cargo.
    int getAllTime() const { return allTime_; }
    /// The seconds of the leg that have passed.
    int getFleetTime() const;
    /// The seconds of the leg that are left.
    int getSurplusTime() const;
    /// The diamonds that finish the leg at once.
    int quickTimeResource() const;

    /// Null while gathering.
    const Ref<Warpath>& getWarpath() const { return warpath_; }

private:
    void readRecord(ByteBuffer& data);
    void startGathering();
    void initWarpath();

    int sid_ = 0;
    Cell target_;
    std::string name_;
    int fleetlevel_ = 0;
    FleetState state_ = FleetState::Outward;
    Timestamp startTime_ = 0;
    int allTime_ = 0;
    std::vector<Ref<macheInfo>> fleetTroop_;
    std::int64_t capacity_ = 0;
    Ref<Warpath> warpath_;
};

} // namespace ironshoal
