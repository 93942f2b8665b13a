/// The diamonds that the commander's leadership and skills cost, for want of medals.
#pragma once

#include "base/Edition.h"

namespace ironshoal {

/// One attempt.
constexpr int leadershipPrice(Edition edition) {
    return edition == Edition::English ? 60 : 28;
}

/// The step up from this level.
constexpr int skillPrice(int level) {
    return (level + 1) * 7;
}

/// The first reset is free.
constexpr int skillResetPrice(int resetsDone) {
    return resetsDone * 5;
}

} // namespace ironshoal
