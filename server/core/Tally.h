/// Counts or levels by sid, where a sid that is missing stands for 0.
#pragma once

#include <map>

namespace ironshoal::server {

using Tally = std::map<int, int>;

inline int numberIn(const Tally& tally, int sid) {
    const auto entry = tally.find(sid);
    return entry != tally.end() ? entry->second : 0;
}

/// Keeps no entry for 0.
inline void setNumber(Tally& tally, int sid, int number) {
    if (number == 0) {
        tally.erase(sid);
    } else {
        tally[sid] = number;
    }
}

inline int sumOf(const Tally& tally) {
    int sum = 0;
    for (const auto& [sid, number] : tally) {
        sum += number;
    }
    return sum;
}

} // namespace ironshoal::server
