/*
 * Reads the fields that every alliance description starts with, followed in the outsiders' view by
 * the leader and the member count; the member limit is not read but derived from the level.
 */
#include "app/data/team/teamLookInfo.h"

#include "base/ByteBuffer.h"
#include "framework/Language.h"

namespace ironshoal {
namespace {

constexpr int MEMBERS_BEYOND_LEVEL = 19;

constexpr int TEXT_OPEN = 2184;
constexpr int TEXT_BY_APPROVAL = 2185;

} // namespace

std::string AllianceHeader::getStateStr() const {
    return display::trans(state == JoinMode::Open ? TEXT_OPEN : TEXT_BY_APPROVAL);
}

int AllianceHeader::getUpMembercount() const {
    // Level 1 allows 20 members, and each level adds one.
    return level + MEMBERS_BEYOND_LEVEL;
}

void AllianceHeader::readHeader(ByteBuffer& data) {
    id = data.readInt();
    name = data.readUTF();
    level = data.readUnsignedByte();
    ranking = data.readInt();
    fightValue = data.readInt();
    // Any byte but 2, the value of Open, becomes Approval, so state never holds a number without a
    // name.
    state = data.readUnsignedByte() == static_cast<int>(JoinMode::Open) ? JoinMode::Open : JoinMode::Approval;
    declaration = data.readUTF();
}

void teamLookInfo::bytesRead(ByteBuffer& data) {
    readHeader(data);
    leaderName = data.readUTF();
    memberCount = data.readUnsignedByte();
}

} // namespace ironshoal
