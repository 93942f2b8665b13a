/*
 * Checks the client's alliance box from hand-written bytes: the record it is filled from, the
 * requests of members, leaders and outsiders, and what is booked once the server agrees. Each test
 * begins with the player logged in as a member and the record loaded. Most then go through
 * succeed, which compares the request byte for byte and answers with success. Many of those
 * answers are empty, so the client has to work out the change from its own request.
 */
#include "app/connect/team/TeamConnects.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/building/Building.h"
#include "app/data/team/teamBox.h"
#include "app/data/team/teamListManager.h"
#include "support/ModelFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;

class Alliance : public ModelFixture {
protected:
    // Serves the full record as well as the short summaries shown to outsiders. The 05 is the
    // alliance's level, which is also the level of the building at BUILD_INDEX_6.
    static constexpr auto HEADER = " 00000003 'Reef' 05 00000001 00001000 01 'Welcome' ";
    /// Science 4 is at level 9, and the last is unknown.
    static constexpr auto SCIENCES = " 0001 05 00000000 0002 00 00000000 0003 00 00000000 0004 09 00000000 "
                                     "0005 00 00000000 0006 00 00000000 0063 01 00000001 ";

    /// The player leads, Bob is a member, and players 11 and 12 apply.
    static std::string record() {
        // Ann, with id 7, is the player. Bob is ahead in fight value (0x30 against 0x10) and Ann
        // in contribution (0x20 against 5), so the two sorted lists begin with different names.
        return std::string(HEADER) + "'News' 00000007 'Ann' 0000 0001 0001 00000004 02 " +
               "'Ann' 00000007 00000003 0000000a 00000010 00000020" + at(0) +
               "'Bob' 00000009 00000001 0000000c 00000030 00000005" + at(0) +
               "02 0000000b 'Cy' 00000001 00000001 0000000c 'Di' 00000001 00000001" + SCIENCES;
    }

    Alliance() {
        // The login has to come first, since it puts the player in alliance 3. The donations start
        // Metal at 1 and Oil at 5, which the donation test builds on.
        login({.alliance = "00000003 'Reef'", .donations = "00 01 05 00 00"});
        succeed<teamGetSelfTeamConnect>("02", record());
    }

    /// Sends a request, checks its body, and has the server agree.
    template <class Request, class... Args>
    void succeed(std::string_view body, const std::string& answer, Args... args) {
        ConnectManager::connect<Request>(args...);
        EXPECT_EQ(takeSent(), (Sent{Port::TEAM, hex(body)}));
        // Sent after the comparison; 0000 is the success status and the answer follows it.
        reply(hex("0000" + answer));
    }

    teamBox& team = player.team();
};

TEST_F(Alliance, TheRecordFillsTheBoxAndItsSciencesHelpMembersOnly) {
    EXPECT_EQ(player.getBuildByIndex(BUILD_INDEX_6)->level, 5);
    EXPECT_EQ(team.getUpMembercount(), 24);
    EXPECT_EQ(team.getDailyStates(ALLIANCE_DAILYSTATES_SIGN_TIMES), 4);
    EXPECT_EQ(team.getfightSortMemberList().at(0)->name, "Bob");
    EXPECT_EQ(team.getcnSortMemberList().at(0)->name, "Ann");
    EXPECT_EQ(team.getMemberByid(9)->position, TeamPosition::Member);
    // Seven sciences are sent, and the unknown one, 0x63, is not kept.
    EXPECT_EQ(team.sciences.size(), 6U);
    EXPECT_EQ(team.getScienceBuff(ADD_HITRATE), 9);
    EXPECT_EQ(team.getScienceBuff(NO_EFFECT), 0);

    // The push raises science 4 to level 0a, 10. The full list fetched afterwards puts it back to
    // 9, so the latest word from the server counts.
    feed(team, &teamBox::updateSceienceInfo, "0004 0a 00000001");
    EXPECT_EQ(team.getScienceBuff(ADD_HITRATE), 10);
    succeed<teamGetScienceConnect>("01", SCIENCES);
    EXPECT_EQ(team.getScienceBuff(ADD_HITRATE), 9);

    // A login without an alliance ends the bonus even though the sciences had been loaded.
    login({});
    EXPECT_EQ(team.getScienceBuff(ADD_HITRATE), 0);
}

TEST_F(Alliance, DonationsAreBookedByTierAndMultipliedForDiamonds) {
    feed(player.activitybox(), &ActivityBox::bytesRead, "01 0018 00000001 01" + at(0) + "00000000");
    // A donation with diamonds counts as two, taking Metal from 1 to 3, and science 4 rises from 0
    // to 6 points.
    succeed<teamDonationConnect>("0f 0004 02 01", "", 4, Resource::Metal, true);
    EXPECT_EQ(team.getScience(4)->point, 6);
    EXPECT_EQ(team.getContrbuteCount(Resource::Metal), 3);

    succeed<teamDonationConnect>("0f 0004 03 00", "", 4, Resource::Oil, false);
    // The plain donation is the sixth for Oil, so it earns the points of row 6. Member
    // contribution and player status both grow by the sum of the two donations, the first of which
    // gave 6.
    const int total = 6 + tables.teamContribution_config.at(6).improvepoints;
    EXPECT_EQ(team.getContrbuteCount(Resource::Oil), 6);
    EXPECT_EQ(team.getSelfMember()->contribution, 0x20 + total);
    EXPECT_EQ(player.getStatus(LEGION_CONTRIBUTION), total);
}

TEST_F(Alliance, AScienceRisesByOneLevelAtATimeUpToTheTop) {
    const auto science = team.getScience(4);
    const int need = science->getMaxPoint();
    // Points for ten levels still raise the science by one: level 9 becomes 10, and 9 * need
    // remains as points.
    science->addPoint(10 * need);
    EXPECT_EQ(std::pair(science->level, science->point), std::pair(10, 9 * need));

    science->level = MAX_TEAMSCIENCE;
    EXPECT_EQ(science->getMaxPoint(), 99999);
    // At the top the need is a fixed 99999, and even meeting it in full must not add a level.
    science->addPoint(99999);
    EXPECT_EQ(science->level, MAX_TEAMSCIENCE);
}

TEST_F(Alliance, ALeadersDecisionsAreBooked) {
    succeed<teamApplyAgreeConnect>("08 0000000b", "", 11);
    ASSERT_EQ(team.applyMemberList.size(), 1U);
    // Applicant 13 is not in the list. The refusal must leave the remaining applicant, 12, alone.
    succeed<teamApplyRefuseConnect>("09 0000000d", "", 13);
    EXPECT_EQ(team.applyMemberList.at(0)->id, 12);
    succeed<teamApplyRefuseAllConnect>("10", "");
    EXPECT_TRUE(team.applyMemberList.empty());

    succeed<teamUpgradeConnect>("0d 00000009 02", "", 9, TeamPosition::Officer);
    EXPECT_EQ(team.getMemberByid(9)->getPositionString(), "Officer");
    // One request changes two members: Bob becomes leader, and the player steps down to an
    // ordinary member.
    succeed<teamTransferConnect>("0c 00000009", "", 9);
    EXPECT_EQ(team.getMemberByid(9)->position, TeamPosition::Leader);
    EXPECT_EQ(team.getSelfMember()->position, TeamPosition::Member);
    succeed<teamExpelConnect>("0a 00000009", "", 9);
    succeed<teamOutConnect>("0b", "");

    succeed<teamEditConnect>("0e 'In' 'Out' 02", "", "In", "Out", JoinMode::Open);
    // The server turns this edit down with status 2 and the offending word. The word goes into a
    // message, and the box keeps the texts of the edit before.
    ConnectManager::connect<teamEditConnect>("darn", "", JoinMode::Approval);
    reply(hex("0002 'darn'"));
    EXPECT_THAT(screen.toasts, ElementsAre(Message::of(512, "darn")));
    EXPECT_EQ(team.announcement + team.declaration + team.getStateStr(), "InOutOpen to all");
}

TEST_F(Alliance, SignInsAndTheirAwardsAreBooked) {
    // The answer 0105 is the alliance's new count for the day, 261, and replaces the old 4. The
    // player's own count goes up by one separately.
    succeed<TeamDailySignConnect>("11", "0105");
    succeed<TeamGetDailyAwardConnect>("12 03", "", 3);
    // The awards are booked in two places: after 3 and 4, the player's daily status is 4 and the
    // alliance's is 1.
    succeed<TeamGetDailyAwardConnect>("12 04", "", 4);
    EXPECT_EQ(player.getDailyStatus(DAILY_ALLIANCE_SIGN_TIMES), 1);
    EXPECT_EQ(player.getDailyStatus(DAILY_ALLIANCE_SIGN_AWARD), 4);
    EXPECT_EQ(team.getDailyStates(ALLIANCE_DAILYSTATES_SIGN_TIMES), 0x105);
    EXPECT_EQ(team.getDailyStates(ALLIANCE_DAILYSTATES_SIGN_AWARD), 1);
}

TEST_F(Alliance, OutsidersListFindApplyAndFound) {
    // The 18 is 24 members in hex, exactly the limit of a level 5 alliance, so it counts as full.
    const auto summary = std::string(HEADER) + "'Ann' 18";
    int pages = 0;
    const auto count = handler(this, [&] { ++pages; });
    model.alliances.getdata(1, 10, count);
    EXPECT_EQ(takeSent(), (Sent{Port::TEAM, hex("03 0000 0a")}));
    reply(hex("0000 0001 01" + summary));
    // The first answer gave a total of 1, so a page from 11 on has nothing to fetch, and the
    // callback has to run without a reply.
    model.alliances.getdata(11, 10, count);
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(model.alliances.datas.at(0)->memberCountIsFull());

    std::string found;
    succeed<teamFindTeamConnect>("04 'Re'", "0001" + summary, "Re",
                                 handler(this, [&](const auto& got) { found = got.value.at(0)->leaderName; }));
    EXPECT_EQ(found, "Ann");

    // Whatever rule the list showed, the server's decides: an open alliance names itself before it answers.
    push(Channel::CUSTOM_RETURN_CHANNEL, hex("09 '' 00000000"));
    succeed<teamApplyConnect>("06 00000005", "", 5);
    ConnectManager::connect<teamApplyConnect>(4);
    EXPECT_EQ(takeSent(), (Sent{Port::TEAM, hex("06 00000004")}));
    // This has to arrive between the request and its reply. It says that the player is already in
    // alliance 4, so the reply must not be booked as a waiting application, as it was for 5.
    push(Channel::CUSTOM_RETURN_CHANNEL, hex("09 'Cove' 00000004"));
    reply(hex("0000"));
    EXPECT_TRUE(!team.isApply(4) && team.isApply(5));
    succeed<teamApplyCancelConnect>("07 00000005", "", 5);
    EXPECT_FALSE(team.isApply(5));

    // Emptied first, so the two members counted below must come from the record in the answer to
    // the founding request.
    team.clear();
    succeed<teamCreateConnect>("05 'Reef' 'Welcome' 01 01", record(), "Reef", "Welcome", JoinMode::Approval, true);
    EXPECT_EQ(team.memberCount(), 2);
}

} // namespace
} // namespace ironshoal
