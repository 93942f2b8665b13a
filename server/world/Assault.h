/// An attack on a place of the map, by a person's fleet or by a rival.
#pragma once

#include "server/army/Combat.h"
#include "server/social/Mail.h"
#include "server/world/Atlas.h"

namespace ironshoal::server {

struct Assault {
    MapNode place;
    Guard guard;
    Fight fight;
    /// With the loot, the glory and the attacker's award.
    Report report;
};

/// Fights it out, and changes nobody's state.
Assault playOut(Context& attacker, const Formation& stacks, const MapNode& place);
/// Books all that follows for both sides, and posts their reports. What becomes of the attacking fleet and its loot is
/// left to the caller.
void settle(Context& attacker, const Assault& assault);

/// Tells that a fleet turned back without a fight.
void reportNoFight(Context& context, ReportKind why, const Fleet& fleet);

} // namespace ironshoal::server
