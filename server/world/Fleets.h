/// A commander's fleets on the world map, and the warnings of other fleets that are coming for them.
#pragma once

#include "server/army/Army.h"
#include "server/player/Assets.h"
#include "server/world/Map.h"

namespace ironshoal::server {

enum class Leg { Outward = 1, Gathering, Returning };

struct Fleet {
    IslandKind targetKind = IslandKind::Base;
    /// The target island's richness.
    int targetStrength = 0;
    Cell target;
    std::string targetName;
    int targetLevel = 0;
    Leg leg = Leg::Outward;
    Timestamp legStart = 0;
    int legDuration = 0;
    Formation stacks;
    /// Whose base it is bound for, or whose fleet held the island when it set out.
    int opponentId = 0;
    /// Loaded when it turns for home.
    ResourceAmounts cargo;
    STORED_FIELDS(targetKind, targetStrength, target, targetName, targetLevel, leg, legStart, legDuration, stacks,
                  opponentId, cargo)

    Timestamp legEnd() const { return legStart + legDuration; }
};

struct Fleets {
    static constexpr auto KIND = "fleets";
    /// An id is one byte.
    std::map<int, Fleet> byId;
    STORED_FIELDS(byId)
};

struct Warning {
    int attackerId = 0;
    int fleetId = 0;
    Cell target;
    std::string attackerName;
    std::string targetName;
    Timestamp arrival = 0;
    STORED_FIELDS(attackerId, fleetId, target, attackerName, targetName, arrival)
};

struct Warnings {
    static constexpr auto KIND = "warnings";
    std::vector<Warning> all;
    STORED_FIELDS(all)
};

/// A fleet that sets out for the place now.
Fleet fleetBoundFor(const Context& context, const MapNode& place, Formation stacks);
int marchTime(const Context& context, Cell target);
std::int64_t loadOf(const Context& context, const Formation& stacks);
/// What a gathering fleet has loaded by now.
std::int64_t gatheredBy(const Context& context, const Fleet& fleet);

// Neither pushes.
void startGathering(const Context& context, Fleet& fleet);
/// A gathering fleet takes along what it has gathered.
void turnForHome(const Context& context, Fleet& fleet);

void writeFleets(ByteBuffer& out, const Fleets& fleets);
void writeWarnings(ByteBuffer& out, const Warnings& warnings);

/// The fleet, or its removal when there is none of that id.
void pushFleet(Context& context, int id);

/// Both push the change.
void addWarning(Context& context, const Warning& warning);
void removeWarning(Context& context, int attackerId, int fleetId);
void pushWarnings(Context& context);

} // namespace ironshoal::server
