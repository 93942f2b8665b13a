/*
 * Reads members and applicants from the server's messages and gives a member's position in words.
 * Positions are narrowed to the three known ones while reading, so the rest of the code need not
 * expect others.
 */
#include "app/data/team/teamMemberInfo.h"

#include "base/ByteBuffer.h"
#include "framework/Language.h"

namespace ironshoal {
namespace {

// The ids of a position's two texts, for display::trans.
struct PositionTexts {
    int inSentence;
    int inList;
};

PositionTexts textsOf(TeamPosition position) {
    switch (position) {
    case TeamPosition::Leader: return {2299, 2276};
    case TeamPosition::Officer: return {2298, 2277};
    default: return {2300, 2278};
    }
}

TeamPosition readPosition(ByteBuffer& data) {
    const auto position = static_cast<TeamPosition>(data.readInt());
    // The named values are 0, 2 and 3. A 1, or any other number, is taken as an ordinary member,
    // the lowest position.
    return position == TeamPosition::Leader || position == TeamPosition::Officer ? position : TeamPosition::Member;
}

} // namespace

void teamMemberInfo::bytesRead(ByteBuffer& data) {
    name = data.readUTF();
    id = data.readInt();
    position = readPosition(data);
    level = data.readInt();
    fightValue = data.readInt();
    contribution = data.readInt();
    loginTime = data.readInt();
}

std::string teamMemberInfo::getPositionStr() const {
    return display::trans(textsOf(position).inSentence);
}

std::string teamMemberInfo::getPositionString() const {
    return display::trans(textsOf(position).inList);
}

// Here the id comes before the name, the reverse of a member's record.
void teamapplyInfo::bytesRead(ByteBuffer& data) {
    id = data.readInt();
    name = data.readUTF();
    level = data.readInt();
    fightValue = data.readInt();
}

} // namespace ironshoal
