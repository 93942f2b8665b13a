/// The server's days, which begin at midnight UTC.
#pragma once

#include "base/Clock.h"

namespace ironshoal::server {

inline constexpr int MINUTE = 60;
inline constexpr int HOUR = 60 * MINUTE;
inline constexpr int DAY = 24 * HOUR;

/// A client counts time on its own and reports an end only once, so it may be believed this many seconds early.
inline constexpr int CLOCK_SLACK = 2;

constexpr int dayOf(Timestamp time) {
    return static_cast<int>(time / DAY);
}

constexpr Timestamp startOfDay(int day) {
    return Timestamp{day} * DAY;
}

} // namespace ironshoal::server
