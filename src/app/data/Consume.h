/// What a level of a building or a research, a mecha or an item costs, for a chosen number of units.
#pragma once

#include "app/data/ResourceAmounts.h"

#include <optional>
#include <vector>

namespace ironshoal {

enum class ExtraCostKind { Item = 1, Mecha };

/// Items or mechas that are used up besides the resources.
struct ExtraCost {
    ExtraCostKind type;
    int sid;
    int basecount; ///< For one unit.
    int cost;      ///< For the chosen count.
};

class Consume {
public:
    /// Costs nothing, and so does a sid without a row, such as that of a building that cannot be raised.
    Consume() = default;
    explicit Consume(int sid);

    // The row's columns, which are for one unit.
    int sid = 0;
    std::int64_t coin = 0;
    std::int64_t metail = 0;
    std::int64_t oil = 0;
    std::int64_t ti = 0;
    std::int64_t ura = 0;
    double times = 0;   ///< Seconds.
    double produce = 0; ///< A building's output in a minute, once it has the level.
    double capacity = 0;

    /// The number of units that the getters below are for.
    int count = 1;
    void setCount(int units = 1) { count = units; }

    std::int64_t getCoin() const { return coin * count; }
    std::int64_t getMetail() const { return metail * count; }
    std::int64_t getOil() const { return oil * count; }
    std::int64_t getTi() const { return ti * count; }
    std::int64_t getUra() const { return ura * count; }
    ResourceAmounts getResourceCostList() const { return {getCoin(), getMetail(), getOil(), getTi(), getUra()}; }
    std::vector<ExtraCost> getAppend() const;

    /// Whether the player has the five resources. Extra costs play no part.
    bool isAffordable() const;
    /// How many units the player can pay for, extra costs included, whatever `count` is.
    int getMaxProductCount(std::optional<int> limit = {}) const;
    /// What the resources of one unit and `seconds` of waiting are worth in diamonds, not yet rounded.
    double diamondPrice(double seconds) const;

private:
    std::vector<ExtraCost> append_;
};

} // namespace ironshoal
