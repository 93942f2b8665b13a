/// What follows from a fight: damaged mechas, and the award that the winner claims after watching it.
#pragma once

#include "server/army/Combat.h"
#include "server/player/Assets.h"

namespace ironshoal::server {

struct Spoils {
    /// The campaign battle or the universe copy.
    int sid = 0;
    /// Only what `writeAward` can show.
    Assets award;
    /// Offers the way to the repair page.
    bool leftDamaged = false;
};

/// Writes a fight into the reply, as the left side's commander is to watch it. A victory earns stars, and the award
/// is paid when the client claims it.
void replyWithFight(Context& context, const Fight& fight, const Spoils& spoils = {});

/// 0 for a defeat, else 1 to 3: the fewer fell, the more.
int starsOf(const Fight& fight);

/// The fallen of a fleet, which had left home already, join the damaged.
void addDamaged(Context& context, const Tally& fallen);
/// The same for mechas that fought from home. Both push.
void damageAtHome(Context& context, const Tally& fallen);

} // namespace ironshoal::server
