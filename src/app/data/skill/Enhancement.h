/// One line of the universe lab: attack or life for the mechas of one mecha level.
#pragma once

#include "app/config/ArmyRows.h"

#include <array>
#include <optional>
#include <string>

namespace ironshoal {

class Enhancement {
public:
    explicit Enhancement(const MechaEnhanceRow& row);

    std::string getName() const;
    std::string getIcon() const;
    /// What it adds to each mecha of a series, at its present level.
    double getAddValue(int series) const;

    bool isMaxLevel() const { return level >= row.maxLevel; }
    /// The `ITEM_ENHANCEMENT_MATERIAL` that the next level costs; nothing at the top.
    std::optional<int> getCost() const;
    /// Whether there is a next level and the bag holds its cost.
    bool getCanUplevel() const;
    /// Whether the next level is barred until another line has caught up.
    bool checkLimit() const;
    /// Names that line and the level that it needs; empty when the present level has no such condition.
    std::string getLimitTips() const;
    void setLevel(int newLevel) { level = newLevel; }

    const MechaEnhanceRow& row;
    const int sid;
    const EnhanceType type;
    /// The mecha of each series that it serves.
    const std::array<int, SERIES_COUNT> mechasids;
    int level = 0;
};

} // namespace ironshoal
