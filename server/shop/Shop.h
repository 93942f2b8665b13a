/// What the diamond shop and the alliance shop sell, and at what price.
#pragma once

#include "server/core/Context.h"

namespace ironshoal::server {

enum class ShopId { Diamond = 1, Alliance = 2 };

struct Offer {
    /// The row of the goods table.
    int sid = 0;
    /// In diamonds, or in alliance contribution.
    int price = 0;
    /// The alliance level needed.
    int levelLimit = 0;
    bool isHot = false;
};

/// Refuses an unknown shop.
std::vector<Offer> offersOf(const Context& context, ShopId shop);

} // namespace ironshoal::server
