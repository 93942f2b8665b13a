/// The summary of what a task or a used item gives, as the reward popup lists it.
#pragma once

#include "app/config/Reward.h"

#include <vector>

namespace ironshoal {

struct localAward {
    void addPropId(int sid, int count) { propids.push_back({sid, count}); }
    void addemchaId(int sid, int count) { mechaIds.push_back({sid, count}); }

    std::vector<SidCount> propids;
    std::vector<SidCount> mechaIds;
    std::int64_t gold = 0; ///< Coin.
    std::int64_t metail = 0;
    std::int64_t oil = 0;
    std::int64_t ti = 0;
    std::int64_t ura = 0;
    std::int64_t power = 0; ///< Energy.
    std::int64_t exp = 0;
    std::int64_t diamond = 0;
};

} // namespace ironshoal
