/// The small phrases that nearly every screen writes in the same way.
#pragma once

#include "framework/Language.h"

namespace ironshoal {

/// "Lv 12".
inline std::string levelText(int level) {
    return display::trans(1047, level);
}

/// "Camp Lv 12".
inline std::string nameAndLevelText(std::string_view name, int level) {
    return display::trans(1024, name, level);
}

/// "Owned: 12".
inline std::string ownedText(int count) {
    return display::trans(1061, count);
}

/// The place of a cell of the world map, which players count from 1.
inline std::string coordinatesText(int x, int y) {
    return display::trans(1101, x + 1, y + 1);
}

} // namespace ironshoal
