/*
 * Looks up a record for each reward by its kind and collects the ones found, in their original
 * order.
 */
#include "app/data/award/Rewards.h"

#include "app/config/GameTables.h"
#include "app/data/Bounds.h"
#include "app/data/RecordGetters.h"
#include "app/data/RecordList.h"
#include "app/data/player/Equip.h"

namespace ironshoal {

Ref<AwardItem> makeAwardItem(const Reward& reward) {
    const int count = saturated(reward.count);
    switch (reward.ptype) {
    case RewardKind::Item: return ConfigManager::getProp(reward.sid, count);
    case RewardKind::Mecha: return ConfigManager::getmecha(reward.sid, count);
    // The count is not passed on: a reward of equipment yields one record whatever its number.
    case RewardKind::Equipment: return recordOf<Equip>(gameTables().equip_config.find(reward.sid));
    default: return nullptr;
    }
}

AwardList makeAwardList(std::span<const Reward> rewards) {
    AwardList awards;
    for (const Reward& reward : rewards) {
        // Nulls are dropped here, so callers can use the entries without a check.
        if (auto award = makeAwardItem(reward)) {
            awards.push_back(std::move(award));
        }
    }
    return awards;
}

} // namespace ironshoal
