/*
 * Creates alliance sciences from their config rows, reads their level and points, and raises them
 * by donated points.
 */
#include "app/data/team/teamScienceInfo.h"

#include "app/config/GameTables.h"
#include "app/data/RecordList.h"
#include "base/ByteBuffer.h"

#include <algorithm>

namespace ironshoal {
namespace {

/// The need that is shown at the top level.
constexpr int POINTS_AT_TOP = 99999;

} // namespace

Ref<teamScienceInfo> ConfigManager::getTeamScience(int sid) {
    return recordOf<teamScienceInfo>(gameTables().teamScience_config.findOrLog(sid, "science is eroor sid:"));
}

void teamScienceInfo::bytesRead(ByteBuffer& data) {
    const int newLevel = data.readUnsignedByte();
    point = data.readInt();
    level = newLevel;
}

int teamScienceInfo::getMaxPoint() const {
    // The entry at index `level` is the need of the next level, so level 0 uses the first one.
    return level < std::ssize(row.maxPoint) ? row.maxPoint[static_cast<std::size_t>(level)] : POINTS_AT_TOP;
}

void teamScienceInfo::addPoint(int points) {
    point += points;
    if (point >= getMaxPoint()) {
        // Subtract before raising the level, because getMaxPoint depends on it. With a need of
        // 100, 90 points plus 30 become the next level with 20 points left.
        point -= getMaxPoint();
        level = std::min(level + 1, MAX_TEAMSCIENCE);
    }
}

} // namespace ironshoal
