/// A mecha with the attributes that it had in one fight, whoever it belongs to.
#pragma once

#include "app/data/player/macheInfo.h"

#include <map>

namespace ironshoal {

/// Each setter fixes what the matching `getall` gives, and lowers the base value to it where that was higher.
class fighterMacheInfo final : public macheInfo {
public:
    using macheInfo::macheInfo;

    void setallAttick(double value) { fix(ADD_ATTACK, attack, value); }
    void setallHeart(double value) { fix(ADD_LIFE, heart, value); }
    void setallPrecision(double value) { fix(ADD_HITRATE, precision, value); }
    void setallOffset(double value) { fix(ADD_DODGE, offset, value); }
    void setallCrit(double value) { fix(ADD_ERUPT, crit, value); }
    void setallTough(double value) { fix(ADD_BLOCK, tough, value); }

private:
    double bonus(EffectType attribute) const override;
    void fix(EffectType attribute, double& base, double value);

    std::map<EffectType, double> bonuses_;
};

} // namespace ironshoal
