/*
 * Prices a purchase from one row of the cost table and compares it with what the player owns.
 * `getAppend` and `isAffordable` work with the totals for `count` units, while
 * `getMaxProductCount` and `diamondPrice` start from the cost of one.
 */
#include "app/data/Consume.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"

namespace ironshoal {
namespace {

// Also the answer for a row that costs nothing. It fits an `int`, as the cast in
// `getMaxProductCount` needs.
constexpr std::int64_t UNLIMITED = 99999999;

int owned(const ExtraCost& extra) {
    const Player& player = Player::getInstance();
    return extra.type == ExtraCostKind::Item ? player.bundle().getPropCount(extra.sid)
                                             : player.island().getMachaCountBySid(extra.sid);
}

} // namespace

Consume::Consume(int rowSid) {
    if (const ConsumeRow* row = gameTables().consume_config.find(rowSid)) {
        // Assigns only the row's part of the object, so `count` keeps its 1.
        ConsumeRow::operator=(*row);
    }
}

std::vector<ExtraCostTotal> Consume::getAppend() const {
    std::vector<ExtraCostTotal> totals;
    for (const ExtraCost& extra : append) {
        totals.push_back({extra, extra.basecount * count});
    }
    return totals;
}

bool Consume::isAffordable() const {
    return std::ranges::all_of(ALL_RESOURCES, [costs = getResourceCostList()](Resource resource) {
        return Player::getInstance().getResourceByType(resource) >= costs[resource];
    });
}

int Consume::getMaxProductCount(std::optional<int> limit) const {
    std::int64_t most = std::min<std::int64_t>(UNLIMITED, limit.value_or(UNLIMITED));
    const auto allowFor = [&most](std::int64_t stock, std::int64_t unitCost) {
        // What costs nothing sets no limit, and must not be divided by.
        if (unitCost > 0) {
            // Whole units only: a stock of 250 at 100 each allows 2.
            most = std::min(most, stock / unitCost);
        }
    };
    for (const Resource resource : ALL_RESOURCES) {
        allowFor(Player::getInstance().getResourceByType(resource), cost[resource]);
    }
    for (const ExtraCost& extra : append) {
        allowFor(owned(extra), extra.basecount);
    }
    return static_cast<int>(most);
}

double Consume::diamondPrice(double seconds) const {
    return diamondWorth(cost.metail, cost.oil, cost.ti, cost.ura, seconds);
}

} // namespace ironshoal
