/// An alliance as outsiders see it, in the list of alliances and in search results.
#pragma once

#include <string>

namespace ironshoal {

class ByteBuffer;

enum class JoinMode { Approval = 1, Open };

/// What every description of an alliance starts with.
struct AllianceHeader {
    int id = 0;
    std::string name;
    int level = 0;
    int ranking = 0;
    int fightValue = 0;
    JoinMode state = JoinMode::Approval;
    std::string declaration;

    /// The join mode in words.
    std::string getStateStr() const;
    /// The most members that it can have.
    int getUpMembercount() const;

protected:
    void readHeader(ByteBuffer& data);
};

struct teamLookInfo : AllianceHeader {
    std::string leaderName;
    int memberCount = 0;

    void bytesRead(ByteBuffer& data);
    bool memberCountIsFull() const { return memberCount >= getUpMembercount(); }
};

} // namespace ironshoal
