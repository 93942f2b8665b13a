/// Amounts of the five resources, and the ways between the numberings that name a resource.
#pragma once

#include "app/config/GameConstants.h"

#include <cstdint>
#include <optional>

namespace ironshoal {

/// Each value is also the `sid` of the kind's island row.
enum class IslandKind { Base = 1, Metal, Oil, Titanium, Uranium, Coin };

/// The building that yields a resource.
constexpr BuildingKind sourceBuilding(Resource resource) {
    // The other four resources lie one above their building: Metal is 2 and `BUILD_METAIL` 1. Coin
    // is 1 and would give 0, which is no building.
    return resource == Resource::Coin ? BUILD_COINFACTORY : static_cast<BuildingKind>(static_cast<int>(resource) - 1);
}

// Inverts `sourceBuilding` by trying each resource, so the two cannot disagree. A building that
// yields no single resource, such as `BUILD_CAMP`, gives nothing.
constexpr std::optional<Resource> resourceOf(BuildingKind kind) {
    for (const Resource resource : ALL_RESOURCES) {
        if (sourceBuilding(resource) == kind) {
            return resource;
        }
    }
    return std::nullopt;
}

// Matched by name because the numbers differ: Coin is 6 as an island but 1 as a resource, and a
// cast would turn Base into Coin.
constexpr std::optional<Resource> resourceOf(IslandKind kind) {
    switch (kind) {
    case IslandKind::Metal: return Resource::Metal;
    case IslandKind::Oil: return Resource::Oil;
    case IslandKind::Titanium: return Resource::Titanium;
    case IslandKind::Uranium: return Resource::Uranium;
    case IslandKind::Coin: return Resource::Coin;
    default: return std::nullopt;
    }
}

struct ResourceAmounts {
    std::int64_t coin = 0;
    std::int64_t metail = 0;
    std::int64_t oil = 0;
    std::int64_t ti = 0;
    std::int64_t ura = 0;

    constexpr std::int64_t& operator[](Resource resource) { return this->*field(resource); }
    constexpr std::int64_t operator[](Resource resource) const { return this->*field(resource); }
    constexpr bool operator==(const ResourceAmounts&) const = default;

    constexpr ResourceAmounts operator*(std::int64_t count) const {
        // The values are listed in the order of the members, so reordering those would mix up the
        // resources.
        return {coin * count, metail * count, oil * count, ti * count, ura * count};
    }

    // True only when all five amounts are 0; a negative amount counts as content.
    constexpr bool empty() const { return *this == ResourceAmounts{}; }

private:
    using Field = std::int64_t ResourceAmounts::*;

    // Both index operators go through this table, which must follow the order of `Resource`. Oil
    // is 3, so index 2 picks `oil`.
    static constexpr Field field(Resource resource) {
        constexpr std::array FIELDS{&ResourceAmounts::coin, &ResourceAmounts::metail, &ResourceAmounts::oil,
                                    &ResourceAmounts::ti, &ResourceAmounts::ura};
        return FIELDS[static_cast<std::size_t>(resource) - 1];
    }
};

} // namespace ironshoal
