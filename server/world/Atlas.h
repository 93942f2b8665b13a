/// What stands where. Islands and the computer's bases follow from the seed; only people's homes are stored.
#pragma once

#include "server/world/Fleets.h"

namespace ironshoal::server {

class Rules;

/// Nothing for open sea.
std::optional<MapNode> nodeAt(const Context& context, Cell cell);
/// What stands in an area, row by row (the upper bounds exclusive), with people's bases as they were last committed,
/// from an index kept as they change, so that its cost does not grow with the world. Only for a request that has
/// moved no base itself.
std::vector<MapNode> listedArea(const Context& context, Cell first, Cell end);
/// Makes that index, and the rivals' homes and the store's index of homes, as the server starts, and keeps it as bases
/// change.
void keepBasesListed(Rules& rules);
/// Of a person or a rival.
Cell homeOf(const Context& context, int commanderId);
MapNode baseOf(const Context& context, int commanderId);

/// The place nearest to the commander's home that suits. Refuses when the map has none. It passes people's bases
/// through the index that `listedArea` reads, which spares building each of them anew: `suits` sees their kind, level,
/// cell and owner as they are now, and the place found is looked up afresh.
MapNode nearestPlace(const Context& context, const std::function<bool(const MapNode&)>& suits);
/// The nearest island of a kind, of at most a level and at least so far from home, that no base stands on and whose
/// guard is its own garrison: nobody's fleet gathers on it and no computer-run commander holds it. Its cost does not
/// grow with the world: it looks only at the islands of the kind block by block, and passes those that people's fleets
/// hold through an index kept as their fleets change.
MapNode nearestFreeIsland(const Context& context, IslandKind kind, int highestLevel, int leastDistance);
/// Makes the index of the islands that people's fleets hold, and the chart of islands and the store's index of fleets
/// by cell, as the server starts, and keeps it as fleets change.
void keepIslandsClaimed(Rules& rules);
/// Open sea in the middle of the map, where newcomers have neighbours and weak islands.
Cell freeHomeCell(Context& context);

/// Whoever meets an attack on a place.
struct Guard {
    /// 0 for an island's own garrison.
    int commanderId = 0;
    Formation stacks;
    /// Set when it is a person's gathering fleet.
    std::optional<int> fleetId;
};

Guard guardOf(const Context& context, const MapNode& place);
/// The commander themselves, or a member of their alliance.
bool isFriendly(const Context& context, int commanderId);

/// What a raid could take from a base: all that its warehouses do not protect.
ResourceAmounts exposedStock(const Context& owner);
void loseStock(Context& owner, const ResourceAmounts& loot);

} // namespace ironshoal::server
