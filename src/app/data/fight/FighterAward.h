/// What a fight, a letter or a battle report pays.
#pragma once

#include "app/config/Reward.h"
#include "app/data/award/AwardItem.h"

#include <vector>

namespace ironshoal {

class ByteBuffer;

struct FighterAward {
    int exp = 0;
    int gold = 0; ///< Diamonds.
    // No message carries these four.
    int money = 0;
    int reputation = 0;
    int ginger = 0;
    int star = 0;

    std::vector<SidCount> props;
    /// Everything but the experience, ready to be shown: `gold` as an item, then items, mechas and equipment.
    AwardList awardlist;

    void bytesRead(ByteBuffer& data);

    int getExp() const { return exp; }
    int getGold() const { return gold; }
    int getMoney() const { return money; }
    int getReputation() const { return reputation; }
    int getGinger() const { return ginger; }
    int getStar() const { return star; }
    const std::vector<SidCount>& getProps() const { return props; }
    const AwardList& getAwardlist() const { return awardlist; }
};

} // namespace ironshoal
