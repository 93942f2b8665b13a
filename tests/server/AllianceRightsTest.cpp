/*
 * Plays one alliance through its permission rules: a leader, an officer, a plain member and an
 * applicant each send raw requests, and only the result codes and the state left behind are
 * checked. The refusals come first and must change nothing, because the successful requests after
 * them start from the same membership. Those then empty the alliance one person at a time, down to
 * its end.
 */
#include "server/ServerFixture.h"
#include "server/alliance/Alliance.h"

namespace ironshoal::server {
namespace {

// Unnumbered entries count on from the one before, so LEAVE is 11, TRANSFER 12 and SET_POSITION
// 13; an entry put in between would shift them.
enum Request { ACCEPT = 8, EXPEL = 10, LEAVE, TRANSFER, SET_POSITION, REFUSE_ALL = 16 };

using AllianceRights = ServerFixture;

// The position byte is written only when one is given, so the same helper serves requests that end
// after the commander's id.
ByteBuffer about(Request type, int commanderId, std::optional<Position> position = {}) {
    ByteBuffer request;
    request.writeByte(type).writeInt(commanderId);
    if (position) {
        request.writeByte(static_cast<int>(*position));
    }
    return request;
}

TEST_F(AllianceRights, EachPositionMayDoOnlyItsShare) {
    auto leader = enter("Ann");
    auto officer = enter("Bob");
    auto member = enter("Cyd");
    auto applicant = enter("Dee");
    arrange(leader, [&](Context& context) {
        Alliance& alliance = foundAlliance(context, "Harbour", "", JoinMode::ByApproval);
        admit(context.as(officer.id), alliance);
        admit(context.as(member.id), alliance);
        // Admission alone does not make Bob an officer, so his position is set by hand.
        alliance.member(officer.id).position = Position::Officer;
        fileApplication(context.as(applicant.id), alliance);
    });
    const auto ask = [](RawClient& who, const ByteBuffer& request) { return who.resultOf(Port::Alliance, request); };

    EXPECT_EQ(ask(applicant, about(ACCEPT, applicant.id)), Result::NoAlliance);
    EXPECT_EQ(ask(member, about(ACCEPT, applicant.id)), Result::NoRight);
    EXPECT_EQ(ask(member, ByteBuffer().writeByte(REFUSE_ALL)), Result::NoRight);
    EXPECT_EQ(ask(member, about(SET_POSITION, officer.id, Position::Member)), Result::NoRight);
    EXPECT_EQ(ask(officer, about(EXPEL, leader.id)), Result::NoRight);
    EXPECT_EQ(ask(officer, about(TRANSFER, member.id)), Result::NoRight);
    EXPECT_EQ(ask(officer, about(SET_POSITION, leader.id, Position::Member)), Result::NoRight);
    EXPECT_EQ(ask(officer, about(SET_POSITION, member.id, Position::Leader)), Result::NoRight);
    // Id 3 has filed no application, so even the leader, who has the right, gets a different
    // refusal.
    EXPECT_EQ(ask(leader, about(ACCEPT, 3)), Result::NoSuchApplication);
    EXPECT_EQ(ask(leader, about(EXPEL, applicant.id)), Result::NoSuchMember);

    EXPECT_EQ(ask(officer, about(EXPEL, member.id)), Result::Ok);
    EXPECT_EQ(stateOf<Membership>(member).allianceId, 0);
    EXPECT_EQ(ask(leader, ByteBuffer().writeByte(LEAVE)), Result::Ok);
    // When the leader leaves, the remaining officer inherits the alliance.
    EXPECT_EQ(inspect(officer, [](const Context& context) { return allianceOf(context)->leaderId(); }), officer.id);
    EXPECT_EQ(ask(officer, ByteBuffer().writeByte(LEAVE)), Result::Ok);
    // Dee's application was neither accepted nor refused above, so it can only have gone with the
    // alliance when its last member left.
    EXPECT_TRUE(stateOf<Membership>(applicant).applications.empty());
}

} // namespace
} // namespace ironshoal::server
