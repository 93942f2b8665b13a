/// The rows of the alliance: donation tiers and sciences.
#pragma once

#include "app/config/GameConstants.h"

#include <string>
#include <vector>

namespace ironshoal {

struct TeamContributionRow {
    /// The tier.
    int sid = 0;
    /// What one donation gives: so much of a resource, or so many diamonds.
    int resource = 0;
    int money = 0;
    int improvepoints = 0;
    /// The three gains that the donation panel shows.
    std::vector<int> award;
};

struct TeamScienceRow {
    int sid = 0;
    EffectType bufftype{};
    /// `maxPoint[L]` points raise level L to L + 1.
    std::vector<int> maxPoint;
    std::string icon;
    /// 0 for the first science, which is the alliance's own level.
    int name = 0;
    int description = 0;
};

} // namespace ironshoal
