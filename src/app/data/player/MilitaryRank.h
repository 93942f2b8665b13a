/// One military rank: what it gives, and what reaching it takes.
#pragma once

#include "app/config/CampaignRows.h"

#include <string>

namespace ironshoal {

class MilitaryRank {
public:
    /// The sid is the rank's level plus 1, and must have a row.
    explicit MilitaryRank(int sid);
    explicit MilitaryRank(const MilitaryRankRow& row) : row(row) {}

    std::string getName() const;
    std::string getIcon() const;
    /// Whether the player has the medals, the defence glory and the level to be promoted to this rank.
    bool checkCanLevelup() const;

    const MilitaryRankRow& row;
};

} // namespace ironshoal
