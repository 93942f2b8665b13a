/*
 * Decodes a payout and gathers its parts into one reward list, from which the list for display is
 * made.
 */
#include "app/data/fight/FighterAward.h"

#include "app/config/GameTables.h"
#include "app/data/award/Rewards.h"
#include "base/ByteBuffer.h"

namespace ironshoal {
namespace {

std::vector<SidCount> readSidCounts(ByteBuffer& data) {
    std::vector<SidCount> entries(static_cast<std::size_t>(data.readUnsignedByte()));
    for (auto& entry : entries) {
        entry.sid = data.readUnsignedShort();
        entry.count = data.readInt();
    }
    return entries;
}

} // namespace

void FighterAward::bytesRead(ByteBuffer& data) {
    exp = data.readInt();
    gold = data.readInt();
    // The value is discarded, but must be read to reach the item list behind it.
    data.readInt();

    std::vector<Reward> rewards;
    if (gold > 0) {
        rewards.push_back({RewardKind::Item, ITEM_COIN, gold});
    }
    props = readSidCounts(data);
    // Filtering before the loop keeps items without a config row out of both props and the award
    // list. Mechas and equipment are not filtered here.
    std::erase_if(props, [](const SidCount& item) { return !gameTables().prop_config.contains(item.sid); });
    for (const auto [sid, count] : props) {
        rewards.push_back({RewardKind::Item, sid, count});
    }
    for (const auto [sid, count] : readSidCounts(data)) {
        rewards.push_back({RewardKind::Mecha, sid, count});
    }
    for (int left = data.readUnsignedByte(); left > 0; --left) {
        // Equipment comes without a count, so each sid becomes a reward of its own with count 1.
        rewards.push_back({RewardKind::Equipment, data.readUnsignedShort(), 1});
    }
    awardlist = makeAwardList(rewards);
}

} // namespace ironshoal
