/// What each source adds to an effect. Every formula takes its own choice of them, as the client's does.
#pragma once

#include "app/config/GameConstants.h"
#include "server/core/Context.h"

namespace ironshoal::server {

/// A fraction: 0.05 for each level of the technology.
double researchBonus(const Context& context, EffectType effect);
/// A fraction, earned with the stars of a campaign chapter.
double campaignBonus(const Context& context, EffectType effect);
/// The sum over the running buffs, in percent.
int buffPercent(const Context& context, EffectType effect);
/// Each level is a percent of attack or life, or a point of any other attribute.
int skillLevel(const Context& context, EffectType effect);
/// Each level is a point of the attribute; 0 outside an alliance.
int scienceLevel(const Context& context, EffectType effect);

// The VIP level's perks are `vipOf` in Profile.h, the activities' `timeCut` and `activityFactor` in Activities.h, and
// the sum of it all for a mecha is `strengthOf` in Strength.h.

} // namespace ironshoal::server
