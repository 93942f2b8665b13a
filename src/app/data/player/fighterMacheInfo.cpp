/*
 * Splits a fixed total into base and bonus: base 100 fixed at 150 gives 100 and 50, at 80 gives 80
 * and 0.
 */
#include "app/data/player/fighterMacheInfo.h"

namespace ironshoal {

double fighterMacheInfo::bonus(EffectType attribute) const {
    const auto fixed = bonuses_.find(attribute);
    return fixed != bonuses_.end() ? fixed->second : 0;
}

void fighterMacheInfo::fix(EffectType attribute, double& base, double value) {
    base = std::min(base, value);
    bonuses_[attribute] = value - base;
}

} // namespace ironshoal
