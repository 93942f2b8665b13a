/// A list of item and mecha rewards, from a lottery's reply or from a table.
#pragma once

#include "app/data/award/AwardItem.h"

#include <cstdint>
#include <span>

namespace ironshoal {

class ByteBuffer;

/// Every reader appends. Coin becomes the item `ITEM_COIN`, and a reward of an unknown kind or sid is skipped.
class Award {
public:
    void bytesRead(ByteBuffer& data);
    void mostBytesRead(ByteBuffer& data);
    /// Takes the numbers in threes: the kind (2 an item, 3 a mecha), the sid and the count.
    void initWithList(std::span<const std::int64_t> numbers);

    const AwardList& getAwards() const { return awards_; }

private:
    AwardList awards_;
};

} // namespace ironshoal
