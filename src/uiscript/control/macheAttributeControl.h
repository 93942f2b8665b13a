/// A chip that shows one attribute of a mecha, with what the player's bonuses add to it.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

enum class MechaAttribute {
    Attack = 1,
    HitRate,
    CriticalHit,
    Life,
    Dodge,
    Tenacity,
    CriticalDamage,
    CriticalReduction
};

/// Anchored at its bottom left.
class macheAttributeControl : public Layout {
public:
    /// Where the icon stands.
    enum class Side { Left = 1, Right };

    /// The attack type only chooses the icon of the attack.
    macheAttributeControl(Side side, MechaAttribute kind, double value, double bonus, int attackType = 0)
        : side_(side), kind_(kind), value_(value), bonus_(bonus), attackType_(attackType) {}

protected:
    void init() override;

private:
    Side side_;
    MechaAttribute kind_;
    double value_;
    double bonus_;
    int attackType_;
};

} // namespace ironshoal
