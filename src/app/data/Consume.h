/// What a level of a building or a research, a mecha or an item costs, for a chosen number of units.
#pragma once

#include "app/config/BuildingRows.h"

namespace ironshoal {

/// Items or mechas that are used up besides the resources.
struct ExtraCostTotal : ExtraCost {
    int cost = 0; ///< For the chosen count.
};

/// The row's own columns are for one unit, and the getters for `count` units.
class Consume : public ConsumeRow {
public:
    /// Costs nothing, and so does a sid without a row, such as that of a building that cannot be raised.
    Consume() = default;
    explicit Consume(int rowSid);

    void setCount(int units = 1) { count = units; }

    std::int64_t getCoin() const { return cost.coin * count; }
    std::int64_t getMetail() const { return cost.metail * count; }
    std::int64_t getOil() const { return cost.oil * count; }
    std::int64_t getTi() const { return cost.ti * count; }
    std::int64_t getUra() const { return cost.ura * count; }
    ResourceAmounts getResourceCostList() const { return cost * count; }
    std::vector<ExtraCostTotal> getAppend() const;

    /// What a building yields in an hour at the level that this row pays for.
    std::int64_t hourlyOutput() const { return std::int64_t{produce} * 60; }

    /// Whether the player has the five resources. Extra costs play no part.
    bool isAffordable() const;
    /// How many units the player can pay for, extra costs included, whatever `count` is.
    int getMaxProductCount(std::optional<int> limit = {}) const;
    /// What the resources of one unit and `seconds` of waiting are worth in diamonds, not yet rounded.
    double diamondPrice(double seconds) const;

    int count = 1;
};

} // namespace ironshoal
