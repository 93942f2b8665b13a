/*
 * Turns the entries of a message or a table into item and mecha records, gathered in one list.
 */
#include "app/data/award/Award.h"

#include "app/data/RecordGetters.h"
#include "app/data/award/Rewards.h"
#include "base/ByteBuffer.h"

namespace ironshoal {
namespace {

Ref<AwardItem> makeAward(AwardKind kind, int sid, int count) {
    switch (kind) {
    // The sid that came with a coin is ignored.
    case AwardKind::Coin: return ConfigManager::getProp(ITEM_COIN, count);
    case AwardKind::Item: return ConfigManager::getProp(sid, count);
    case AwardKind::Mecha: return ConfigManager::getmecha(sid, count);
    }
    return nullptr;
}

} // namespace

void Award::bytesRead(ByteBuffer& data) {
    const AwardKind kind{data.readByte()};
    const int sid = data.readUnsignedShort();
    const int count = data.readUnsignedShort();
    const bool special = data.readByte() == 1;
    // The entry is read in full before this test, so a skipped reward leaves the buffer at the
    // start of the next one.
    if (auto award = makeAward(kind, sid, count)) {
        award->specily = special;
        awards_.push_back(std::move(award));
    }
}

void Award::mostBytesRead(ByteBuffer& data) {
    // A count of zero or less reads nothing.
    for (int left = data.readByte(); left > 0; --left) {
        bytesRead(data);
    }
}

void Award::initWithList(std::span<const Reward> rewards) {
    std::ranges::move(makeAwardList(rewards), std::back_inserter(awards_));
}

} // namespace ironshoal
