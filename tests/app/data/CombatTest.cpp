/*
 * Drives fights, the arena, campaign stars, universe copies, rankings and fleet requests against
 * messages written as hex text. Where a request is involved, the path is the same: a connect call
 * sends a frame, takeSent checks its port and body, reply feeds in the answer, and a callback
 * leaves the result in a local variable. A reply starts with a two-byte result, 0000 for success,
 * and replies have to come in the order of the requests. The tests of stars and universe copies
 * change the player's own data directly instead, and look at the state, events and toasts that
 * follow.
 */
#include "app/connect/mail/MailConnects.h"
#include "app/connect/mecha/MechaConnects.h"
#include "app/connect/notice/NoticeConnects.h"
#include "app/connect/pvp/PvpConnects.h"
#include "app/connect/rank/RankConnects.h"
#include "app/data/fight/FightScene.h"
#include "app/data/player/battleContainer.h"
#include "app/data/player/fighterMacheInfo.h"
#include "support/ModelFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;

class Combat : public ModelFixture {
protected:
    /// A won campaign fight without the head that only a fresh one has, up to its award flag.
    static constexpr auto REPLAY = R"(01 05 01 'Ann' 'a' 0a 'Pirate' 'b' 03
        03 00 00 01 00000001 00 2711 0000000a 0000005f 00000014 0001 0002 0003 0004
        01 01 00000002 00 2726 00000000 00000032 00000005 0000 0000 0000 0000
        01 01 01 04 00000001 01 0000 00000000  00000002 06 0000 00000000  00000002 03 0000 00000000
                    00000002 09 0000 ffffffce)";

    // The raw string REPLAY spans several lines, so its line breaks are turned into spaces before
    // hex sees them. The text is taken by value because the replacement is done in place.
    static Bytes message(std::string notation) {
        std::ranges::replace(notation, '\n', ' ');
        return hex(notation);
    }

    /// Keeps what a request hands its callback.
    template <class Value>
    auto into(Value& value) {
        // The callback writes through a reference, so the variable passed in must live until the
        // reply has been handled. It keeps just the value of the outcome; a test that cares about
        // a refusal has to look at the screen or the events.
        return handler(this, [&value](const Outcome<Value>& outcome) { value = outcome.value; });
    }

    battleContainer& campaign = player.battleContainer();
};

TEST_F(Combat, AnArenaFightIsReadWithItsSidesLogAndAward) {
    PlayerClub opponent("Bob", 9);
    opponent.rank = 3;
    Ref<FightScene> fight;
    ConnectManager::connect<PvpFightConnect>(opponent, into(fight));
    // The body is the request byte 03, then the opponent's rank 3 and then the id 9, both as
    // four-byte numbers. Swapping the two would still give a frame of the right length.
    EXPECT_EQ(takeSent(), (Sent{Port::PVP_PORT, hex("03 00000003 00000009")}));
    // REPLAY is wrapped in what a fresh fight adds. In front go the result, the fight date, the
    // daily count 02 and a head that names battle 2712, which is 10002; behind it come the award
    // flag 01 and the award.
    reply(message("0000" + at(0) + "02 00000063 2712 01" + REPLAY +
                  " 01 02 00000007 000000fa 00000000 02 0012 00000003 ffff 00000001 01 2711 00000004 01 0001"));
    ASSERT_TRUE(fight);
    EXPECT_EQ(player.getDailyStatus(DAILY_JJC_FIGHT_DATE), START);
    EXPECT_EQ(player.getDailyStatus(DAILY_JJC_FIGHT_TIMES), 2);
    EXPECT_TRUE(fight->isRepair && fight->isVictory);
    EXPECT_EQ(fight->getRightname(), "Pirate");

    const auto& left = fight->getLeftContainer().getFighters();
    // The left side announces 03 slots with the flags 00 00 01, so the fighter lands at index 2
    // and five slots stay null.
    EXPECT_EQ(std::ranges::count(left, nullptr), 5);
    EXPECT_EQ(left[2]->mechaInfo->count, 10);
    EXPECT_EQ(left[2]->mechaInfo->getallTough(), 4);
    // Of the 95 points of life 5 are left, and they still count as one unit because a part of a
    // unit is rounded up. The next 20 exceed what is left, and the count ends at 0, not below it.
    left[2]->hurt(-90);
    EXPECT_EQ(left[2]->getCount(), 1);
    left[2]->hurt(-20);
    EXPECT_EQ(left[2]->getCount(), 0);
    EXPECT_EQ(fight->getRightContainer().getFighters()[0]->getCount(), 0) << "a unit without life";

    // Four action records make up this attack: one for fighter 1 and three for fighter 2. Two
    // defence actions come out, so one of the three is merged into another action. The amount
    // ffffffce is signed, -50, and an action that changes no life reports an empty optional
    // instead of 0.
    const auto& attack = fight->getFightlogContainer().getFightRounds().at(0).getFightLogs().at(0);
    EXPECT_EQ(attack.attickAction->getId(), 1);
    ASSERT_EQ(attack.defActions.size(), 2U);
    EXPECT_EQ(attack.defActions[0].getChangeLife(), std::nullopt);
    EXPECT_EQ(attack.defActions[1].getChangeLife(), -50);
    EXPECT_TRUE(attack.defActions[1].getIscrit() && attack.defActions[1].getIsDie());

    // The list shows the coins first, 000000fa being 250, then the prop, the units and the
    // equipment. The second prop, ffff, is in no table and appears neither here nor in getProps.
    std::vector<SidCount> shown;
    for (const auto& award : fight->award->getAwardlist()) {
        shown.push_back({award->sid, award->count});
    }
    EXPECT_EQ(shown, (std::vector<SidCount>{{15000, 250}, {18, 3}, {10001, 4}, {1, 1}}));
    EXPECT_EQ(fight->award->getProps(), (std::vector<SidCount>{{18, 3}}));
    // The star goes to the campaign battle named in the head, which is why the result is read from
    // the player's container and not from the fight.
    fight->addStar();
    EXPECT_EQ(campaign.getbattleById(10002)->star, 2);
}

TEST_F(Combat, AReplayHasNoHeadAndABrokenSideIsRefused) {
    Ref<FightScene> fight;
    ConnectManager::connect<OtherFightPlaybackConnect>(9, 33, into(fight));
    EXPECT_EQ(takeSent(), (Sent{Port::MAIL, hex("0b 00000009 00000021")}));
    // The closing 00 is the award flag of a replay, so no award follows it.
    reply(message(std::string("0000") + REPLAY + " 00"));
    EXPECT_TRUE(fight->isbackPlay);
    EXPECT_EQ(fight->getMaxRound(), 5);
    EXPECT_FALSE(fight->star || fight->award);

    // The first side announces seven slots and puts its fighter in the seventh, beyond the last
    // valid index 5. The second uses a valid slot but an unknown sid, ffff.
    for (const auto* side : {"07 00 00 00 00 00 00 01 00000001 00 2711 00000001 00000001 00000001 0000 0000 0000 0000",
                             "01 01 00000001 00 ffff 00000001 00000001 00000001 0000 0000 0000 0000"}) {
        ByteBuffer data(hex(side));
        FighterContainer container;
        container.bytesRead(data);
        EXPECT_EQ(container.getFighters(), FighterContainer::Slots{}) << side;
        // A read that fails here shows that the buffer is empty. The bytes of a refused fighter
        // have to be consumed, since in a fight message the other side and the log follow
        // directly.
        EXPECT_THROW(data.readByte(), WireError) << "the bytes of a fighter who is passed over are used up";
    }
}

TEST_F(Combat, StarsOnlyRiseAndAnnounceAChapterBonus) {
    const int chapter = tables.battlebuff_config.at(1).campaignid;
    // The chapter must have at least six battles, as index 5 is used below. Five battles with 3
    // stars bring it to 15.
    const auto battles = campaign.getBattlesByCid(chapter);
    for (std::size_t i = 0; i < 5; ++i) {
        campaign.updateBattleStar(battles[i]->sid, 3);
    }
    // The log is created after the five updates, so their events are not in it.
    EventLog events(COMMAND_BATTLESTAR_UP, COMMAND_PLAYER_POWER_CHANGE);
    // A result of 2 after 3 is ignored: there is no event, and the 15 stars alone bring no toast.
    campaign.updateBattleStar(battles[0]->sid, 2);
    advance();
    EXPECT_TRUE(events.were());
    EXPECT_TRUE(screen.toasts.empty());

    // The first star of the sixth battle makes 16, which brings the toast and also changes the
    // player's power.
    campaign.updateBattleStar(battles[5]->sid, 1);
    advance();
    EXPECT_TRUE(events.were(COMMAND_BATTLESTAR_UP, COMMAND_PLAYER_POWER_CHANGE));
    EXPECT_THAT(screen.takeToastIds(), ElementsAre(2395));
}

TEST_F(Combat, ALoginResetsEveryBattleEvenBeyondAGap) {
    // Battle 10009 is missing from the login record below, so its 3 stars must disappear. The
    // total of 4 is 3 for 10001 and 1 for 10002; the unknown ffff adds nothing, and the record
    // after it is still read.
    campaign.updateBattleStar(10009, 3);
    login({.stars = "0003 2711 03 ffff 02 2712 01"});
    EXPECT_EQ(campaign.getStarCount(), 4);
    EXPECT_EQ(campaign.getNowBattle()->sid, 10003);

    for (const auto& battle : campaign.battleList) {
        battle->star = 3;
    }
    // With every battle won there is no next one, so the last battle of the last campaign stays
    // current.
    EXPECT_EQ(campaign.getNowBattle(), campaign.getBattlesByCid(13).back());
    EXPECT_EQ(campaign.getNextCampaign(12)->sid, 13);
    EXPECT_FALSE(campaign.getNextCampaign(13));
}

TEST_F(Combat, UniverseCopiesFollowTheDailyBits) {
    // The value is a set of bits: 5 is binary 101, so copies 0 and 2 are passed and copy 1 is not.
    player.setDailyStatus(DAILY_UNIVERSECOPY_RECORD, 5);
    const auto& copies = model.universeCopies.getAllCopies();
    EXPECT_TRUE(copies[0]->ispass && !copies[1]->ispass && copies[2]->ispass);
    EXPECT_EQ(copies[0]->getArmyTroops()[1]->sid, 10022);
}

TEST_F(Combat, TheArenaIsReadAndItsWaitsAreBooked) {
    ArenaStanding standing;
    ConnectManager::connect<PvpMyRankConnect>(into(standing));
    EXPECT_EQ(takeSent(), (Sent{Port::PVP_PORT, hex("01")}));
    reply(hex("0000 01 00000005 00000008 01 2711 0009 03"));
    EXPECT_EQ(standing.yesterdatRank, 8);
    // The formation is sent back just as it was read: one troop, sid 2711, nine units, slot 3.
    ConnectManager::connect<PvpBattleFormationConnect>(standing.troops);
    EXPECT_EQ(takeSent(), (Sent{Port::PVP_PORT, hex("05 01 2711 0009 03")}));

    std::vector<Ref<PlayerClub>> players;
    ConnectManager::connect<PvpFighterGroup>(into(players));
    EXPECT_EQ(takeSent(), (Sent{Port::PVP_PORT, hex("02")}));
    const std::string bob = " 00000009 'Bob' 00000003 0c ";
    // This reply has no count in front; four opponents are read one after the other.
    reply(hex("0000" + bob + bob + bob + "0000000a 'Cy' 00000004 0d"));
    EXPECT_EQ(players.at(3)->rank, 4);
    ConnectManager::connect<PvpRankConnect>(21, 20, into(players));
    EXPECT_EQ(takeSent(), (Sent{Port::PVP_PORT, hex("04 15 14")}));
    reply(hex("0000 02 00 01" + bob + "00000100"));
    ASSERT_EQ(players.size(), 1U);
    EXPECT_EQ(players[0]->power, 256);

    player.setDailyStatus(DAILY_JJC_FIGHT_DATE, START);
    ConnectManager::connect<PvpFlushTime>();
    EXPECT_EQ(takeSent(), (Sent{Port::PVP_PORT, hex("07")}));
    reply(hex("0000"));
    ConnectManager::connect<PvpAwardGetConnect>();
    EXPECT_EQ(takeSent(), (Sent{Port::PVP_PORT, hex("06")}));
    reply(hex("0000"));
    EXPECT_EQ(player.getDailyStatus(DAILY_JJC_FIGHT_DATE), 0);
    EXPECT_EQ(player.getStatus(STATUS_PVP_AWARD_GET_DATE), START);

    EventLog events(COMMAND_PVP_FIGHTER_INVALID);
    ConnectManager::connect<PvpFightConnect>(*players[0]);
    reply(hex("0009"));
    advance();
    EXPECT_THAT(screen.takeToastIds(), ElementsAre(10109));
    EXPECT_TRUE(events.were(COMMAND_PVP_FIGHTER_INVALID));
}

TEST_F(Combat, EachRankingReadsItsOwnKindOfPageAndStopsAtItsEnd) {
    int answers = 0;
    const auto count = handler(this, [&] { ++answers; });
    // Both requests are made before either is answered. The first page brings the one row asked
    // for; the second brings one row where ten were asked for.
    model.ranks.getRank(RankKind::FightValue, 1, 1, count);
    model.ranks.getRank(RankKind::Stars, 1, 10, count);
    EXPECT_EQ(takeSent(), (Sent{Port::RANK, hex("01 01 01")}));
    reply(hex("0000 0007 01 01 0001 00000009 'Bob' 000c '' 00010000 00"));
    reply(hex("0000 0002 02 01 0001 00000009 'Bob' 000c '' 0030 00 00"));
    EXPECT_EQ(model.ranks.getListByType(RankKind::FightValue).rankList.at(0).fightCount, 65536);
    EXPECT_FALSE(model.ranks.getListByType(RankKind::FightValue).rankOver);
    EXPECT_EQ(model.ranks.getListByType(RankKind::Stars).rankList.at(0).star, 48);
    EXPECT_EQ(model.ranks.getSelfRank(RankKind::Stars).sort, 2);

    // The first page is already held, and the stars have no row 11, so both calls are answered
    // without a frame. The callback still runs each time, which makes four answers.
    model.ranks.getRank(RankKind::FightValue, 1, 1, count);
    model.ranks.getRank(RankKind::Stars, 11, 10, count);
    EXPECT_EQ(answers, 4);
    EXPECT_TRUE(sentFrames().empty());
}

TEST_F(Combat, OnlyTheFirstHonourPageBeginsWithThePlayer) {
    const auto page = hex("0000 0000 01 01 0000 00000009 'Bob' 000c 'Reef' 00000063 01");
    HonourPage got;
    ConnectManager::connect<rankGetListContent>(RankKind::Honour, 1, 20, into(got));
    reply(page);
    // The page holds a single row, yet the list has two, because the player is put in front. The
    // player's own rank is 0 on the page and shows as 9999.
    ASSERT_EQ(got.list.size(), 2U);
    EXPECT_EQ(std::pair(got.list[0]->rank, got.list[0]->honour), std::pair(9999, 30));
    EXPECT_TRUE(got.isend);

    // The same bytes are read again with a start of 21, so a difference can come from the start
    // alone: now Bob, with 99, is first.
    ConnectManager::connect<rankGetListContent>(RankKind::Honour, 21, 20, into(got));
    reply(page);
    EXPECT_EQ(got.list.at(0)->honour, 99);
}

TEST_F(Combat, DefenceAndRepairLeaveTheirFailureToTheCaller) {
    Formation fleet;
    ConnectManager::connect<noticeLookConnect>(9, 2, into(fleet));
    EXPECT_EQ(takeSent(), (Sent{Port::MAP_DATA, hex("08 00000009 02")}));
    reply(hex("0000 02 2726 0002 05 2711 0001 00"));

    ConnectManager::connect<mechaDefenseConnect>(fleet);
    ConnectManager::connect<mechaRepairConnect>(RepairPayment::Diamonds);
    ConnectManager::connect<mechaRepairConnect>(RepairPayment::Resources, 10001);
    // The bodies are listed in the order of the three calls. The fleet arrived with slot 5 before
    // slot 0 and leaves sorted by slot. In the repair bodies the payment byte is 02 for diamonds
    // and 01 for resources, with the sid in front of it when one unit is meant.
    for (const auto* body : {"03 02 2711 0001 00 2726 0002 05", "01 02", "02 2711 01"}) {
        EXPECT_EQ(takeSent(), (Sent{Port::REPAIR, hex(body)}));
        reply(hex("0009"));
    }
    EXPECT_TRUE(screen.toasts.empty());
}

} // namespace
} // namespace ironshoal
