/// A list of item and mecha rewards, from a lottery's reply or from a table.
#pragma once

#include "app/config/Reward.h"
#include "app/data/award/AwardItem.h"

#include <span>

namespace ironshoal {

class ByteBuffer;

/// Every reader appends. Coin becomes the item `ITEM_COIN`, and a reward of an unknown kind or sid is skipped.
class Award {
public:
    void bytesRead(ByteBuffer& data);
    void mostBytesRead(ByteBuffer& data);
    /// Takes those of a table's rewards that have a record.
    void initWithList(std::span<const Reward> rewards);

    const AwardList& getAwards() const { return awards_; }

private:
    AwardList awards_;
};

} // namespace ironshoal
