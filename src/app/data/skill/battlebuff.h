/// The lasting bonuses that the stars of a campaign earn.
#pragma once

#include "app/config/CampaignRows.h"

#include <string>

namespace ironshoal {

/// One campaign's bonus, which has the levels 1 to 3.
class battlebuff {
public:
    explicit battlebuff(const BattleBuffRow& row) : row(row) {}

    std::string getName() const;
    /// The level that the campaign's stars have reached, or 0.
    int getQualifiedLevel() const;
    /// In percent.
    int getBuffbyLevel(int level) const;
    /// What a level takes, and what it gives.
    std::string getConditionStr(int level) const;
    std::string getBuffStr(int level) const;

    const BattleBuffRow& row;
};

class battlebuffBox {
public:
    /// The bonus that the player has earned for an effect, as a fraction.
    double getBuff(EffectType type) const;
};

} // namespace ironshoal
