/// The folders of the images that rows name by a bare file name.
#pragma once

#include <string>

namespace ironshoal {

/// Buildings, buffs, items, technologies, skills, tasks, achievements, activities and sciences.
inline std::string iconPath(const std::string& icon) {
    return "res/images/icon/icon/" + icon;
}

inline std::string equipIconPath(const std::string& icon) {
    return "res/images/icon/equip/" + icon;
}

inline std::string militaryRankIconPath(const std::string& icon) {
    return "res/images/icon/militaryrank/" + icon;
}

/// Universe copies and enhancement lines.
inline std::string universeLabIconPath(const std::string& icon) {
    return "res/images/icon/universelab/" + icon;
}

} // namespace ironshoal
