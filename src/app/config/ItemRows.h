/// The rows of the bag's items and of the shops' goods.
#pragma once

#include "app/config/ResourceAmounts.h"
#include "app/config/Reward.h"

#include <string>
#include <vector>

namespace ironshoal {

struct PropRow {
    int sid = 0;
    /// The bag's tab: 1, 2, 3, or 0 for the fourth.
    int propType = 0;
    /// The cost row of making the item; 0 when it cannot be made.
    int consume = 0;
    /// Whether the bag shows a use button: the column `isUseable`, in which 0 says yes.
    bool usable = false;
    int sortId = 0;
    /// The items and the resources that using the item grants.
    std::vector<SidCount> prop;
    ResourceAmounts resources;
    /// The buffs that using the item starts or extends, and by how many seconds.
    std::vector<int> buffs;
    int buffTime = 0;
    std::string icon;
    int name = 0;
    int description = 0;
};

enum class GoodsType { Item = 1, Equipment };

/// Goods show the name, the icon and the description of their content.
struct GoodsRow {
    int sid = 0;
    GoodsType type{};
    int content = 0;
    /// The item shop's tab: 1, 2, 3, or 0 for the fourth; 4 for the goods of other shops.
    int unit = 0;
    int levellimit = 0;
};

} // namespace ironshoal
