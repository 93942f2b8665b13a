/// Turns the rewards that tables and messages name into records that screens can show.
#pragma once

#include "app/config/Reward.h"
#include "app/data/award/AwardItem.h"

#include <span>

namespace ironshoal {

/// The record of an item, a mecha or a piece of equipment; null for any other kind and for an unknown sid.
Ref<AwardItem> makeAwardItem(const Reward& reward);
/// Leaves out what has no record.
AwardList makeAwardList(std::span<const Reward> rewards);

} // namespace ironshoal
