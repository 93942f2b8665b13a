/// One of the seven sciences that an alliance raises with its members' donations.
#pragma once

#include "app/config/AllianceRows.h"
#include "base/Ref.h"

namespace ironshoal {

class ByteBuffer;

struct teamScienceInfo {
    explicit teamScienceInfo(const TeamScienceRow& row) : row(row), sid(row.sid) {}

    const TeamScienceRow& row;
    const int sid;
    int level = 0;
    int point = 0; ///< Gathered towards the next level.

    void bytesRead(ByteBuffer& data);
    /// The points that the next level needs.
    int getMaxPoint() const;
    /// Raises the level by one at most.
    void addPoint(int points);
};

namespace ConfigManager {

/// Logs a missing row and gives null.
Ref<teamScienceInfo> getTeamScience(int sid);

} // namespace ConfigManager

} // namespace ironshoal
