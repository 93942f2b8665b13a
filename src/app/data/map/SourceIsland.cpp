/*
 * Works out an island's yield per minute from its table row, and the other figures from that.
 */
#include "app/data/map/SourceIsland.h"

#include "app/config/GameTables.h"
#include "framework/Format.h"

#include <cmath>

namespace ironshoal {
namespace {

/// What a rich island yields on top, whatever its richness.
constexpr double RICH_BONUS = 0.5;

} // namespace

double SourceIsland::getPerMinProduct() const {
    const IslandRow* kind = gameTables().island_config.find(sid);
    const double plain = kind ? kind->outputPerMinute(level) : 0;
    // Any richness but 0 adds the same half: a plain 40 becomes 60 at richness 1 and at 3 alike.
    return plain + plain * (richLevel == 0 ? 0 : RICH_BONUS);
}

double SourceIsland::getPerSecendProductNoFloor() const {
    return getPerMinProduct() / SECONDS_PER_MINUTE;
}

std::int64_t SourceIsland::getCurrentCapacity(std::int64_t seconds) const {
    const double perMinute = getPerMinProduct();
    const auto minutes = static_cast<double>(seconds / SECONDS_PER_MINUTE);
    const auto rest = static_cast<double>(seconds % SECONDS_PER_MINUTE);
    // Rounds down once, on the sum: at 50 a minute, 90 seconds give 50 + 25 = 75, while a single
    // second gives 0.
    return static_cast<std::int64_t>(std::floor(minutes * perMinute + rest * perMinute / SECONDS_PER_MINUTE));
}

} // namespace ironshoal
