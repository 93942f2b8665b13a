/// The members of the player's alliance, and the players who apply to it.
#pragma once

#include "base/Clock.h"

#include <string>

namespace ironshoal {

class ByteBuffer;

enum class TeamPosition { Member = 0, Officer = 2, Leader };

struct teamMemberInfo {
    std::string name;
    int id = 0;
    TeamPosition position = TeamPosition::Member;
    int level = 0;
    int fightValue = 0;
    std::int64_t contribution = 0;
    Timestamp loginTime = 0;

    void bytesRead(ByteBuffer& data);
    void updatePosition(TeamPosition value) { position = value; }
    void modifiContribution(int amount) { contribution += amount; }
    /// The position's name, as a sentence uses it.
    std::string getPositionStr() const;
    /// The position's name, as a list of members shows it.
    std::string getPositionString() const;
};

struct teamapplyInfo {
    int id = 0;
    std::string name;
    int level = 0;
    int fightValue = 0;

    void bytesRead(ByteBuffer& data);
};

} // namespace ironshoal
