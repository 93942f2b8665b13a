/// How often a commander may fight in the arena, and when its day turns.
#pragma once

#include <array>

namespace ironshoal {

/// The seconds from one fight to the next, by the number of fights done today.
inline constexpr std::array ARENA_WAITS{0, 0, 300, 360, 480, 600, 720, 840, 960, 1080, 1200, 1320};
inline constexpr int ARENA_FIGHTS_PER_DAY = ARENA_WAITS.size();

/// The arena's reward day begins at 22:00, this many seconds before the server's day.
inline constexpr int ARENA_DAY_LEAD = (24 - 22) * 3600;

} // namespace ironshoal
