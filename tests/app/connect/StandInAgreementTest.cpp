/// The client's readers and formulas against the stand-in's writers and formulas, which were written apart.

#include "app/connect/activity/ActivityConnects.h"
#include "app/connect/chat/ChatConnects.h"
#include "app/connect/mail/MailConnects.h"
#include "app/connect/notice/NoticeConnects.h"
#include "app/connect/team/TeamConnects.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/chat/ChatCache.h"
#include "app/data/mail/mailContainer.h"
#include "app/data/map/fleet.h"
#include "app/data/notice/SystemNoticeBox.h"
#include "app/data/notice/noticeAttackContainer.h"
#include "app/data/player/island.h"
#include "app/data/shop/shopContainer.h"
#include "app/data/team/teamBox.h"
#include "server/Domains.h"
#include "server/activities/Activities.h"
#include "server/alliance/Alliance.h"
#include "server/army/Strength.h"
#include "server/buffs/Buffs.h"
#include "server/buildings/Buildings.h"
#include "server/buildings/Output.h"
#include "server/buildings/Research.h"
#include "server/core/Game.h"
#include "server/equipment/Equipment.h"
#include "server/login/LoginRecord.h"
#include "server/player/Profile.h"
#include "server/player/Skills.h"
#include "server/social/Chat.h"
#include "server/social/Mail.h"
#include "server/tasks/Tasks.h"
#include "server/world/Fleets.h"
#include "support/ModelFixture.h"

namespace ironshoal {
namespace {

using server::Context;

// ThePushes edits the same alliance a second time through this id, so both places have to use one
// number.
constexpr int ALLIANCE_ID = 9000;
constexpr int FLEET_ID = 200;

/// Adds one of every record that the sample base may lack, each with its push.
void enrich(Context& context) {
    // Each part of the state is written before the push that reports it. A push called earlier
    // would describe the old state, and the client would then disagree with the server.
    auto& alliance = context.store().edit<server::Alliance>(ALLIANCE_ID);
    // Member 5 leads with a contribution of 70, which the first test reads back through the
    // client's member list. The player is the second member, entered with nothing but an id.
    alliance = {.id = ALLIANCE_ID,
                .name = "Tide",
                .members = {{5, server::Position::Leader, 70}, {context.id()}},
                .applicants = {6},
                .sciences = {{4, {9, 15}}}};
    // Sent just now, so that no timed answer to it is due while the test reads the state.
    context.state<server::Membership>() = {ALLIANCE_ID, {3}, {1, 2, 3, 4, 5}, context.now()};
    pushAllianceName(context);
    pushApplications(context);
    pushDonations(context);

    // The client's fleet list is later checked for this entry at its end, by the island kind Oil.
    context.state<server::Fleets>().byId[FLEET_ID] = {
        IslandKind::Oil, 1, {7, 8}, "Oil", 12, server::Leg::Outward, context.now(), 90, {{10004, 100, 2}}};
    pushFleet(context, FLEET_ID);
    // The old warnings go first and the empty list is pushed, so the one added next stands at
    // position 0, where expectAgreement looks for its y of 30.
    context.state<server::Warnings>().all.clear();
    pushWarnings(context);
    addWarning(context, {5, 1, {20, 30}, "Raider", "Aurora", context.now() + 60});
    pushNewBookmark(context, context.state<server::Bookmarks>().all.emplace_back("Oil>::12", server::Cell{7, 8}));

    // The lookup uses at(), which throws if the sample base has no building in this slot, rather
    // than quietly adding one.
    context.state<server::Buildings>().bySlot.at(BUILD_INDEX_7).orders = {{10002, 5, 60, context.now() + 60}};
    pushBuilding(context, BUILD_INDEX_7);
    startBuff(context, BUFF_VIP_MONTH, server::DAY);
    // A reference, so the assignment below changes the worn piece itself before pushEquipment
    // reads it.
    server::Piece& piece = context.state<server::Equipment>().worn[1];
    piece = {.sid = 5, .id = 9999, .level = 3, .extraGrowth = 15, .extraAttribute = ADD_ERUPT, .extraValue = 250};
    pushEquipment(context);

    // One award takes three routes: it is granted outright, attached to a letter and named in a
    // battle report.
    const server::Assets award{.resources = {.coin = 5}, .mechas = {{10001, 2}}, .experience = 7, .equipment = {3}};
    grant(context, award);
    postLetter(context, {.title = "Parcel", .attachment = award});
    // The correspondent Bo has to come back as the dest of the first sent letter.
    keepSentLetter(context, {.title = "Hello", .correspondent = "Bo"});
    // The player is the attacker and wins. The client shows the defender's cell {4, 9} with a y of
    // 10, one more than the server stores, while the warning's y of 30 is read unchanged. A
    // non-empty replay is what the client reports as isLogFight.
    postReport(context, {.attacker = {.id = context.id(), .glory = 4, .losses = {{10001, 3}}},
                         .defender = {.name = "Bo", .cell = {4, 9}, .glory = -2},
                         .attackerWon = true,
                         .award = award,
                         .loot = {.ura = 11},
                         .replay = {1}});
}

// Runs a server game and the client's model side by side in one process. Bytes pass between them
// through three helpers: logIn for the login record, actAndPush for pushes and answerRequests for
// replies. expectAgreement then compares both sides, so it belongs after the last delivery.
class StandInAgreementTest : public ModelFixture {
protected:
    // The commander is added from within the world's context, and the id it gets is the one under
    // which the helpers run their work.
    StandInAgreementTest() {
        game.run(server::WORLD, [this](Context& world) {
            id = game.addCommander(world,
                                   [](Context& commander) { commander.state<server::Profile>().name = "Aurora"; });
        });
    }

    // Hands the written record straight to the player's reader, with no request or channel
    // between.
    void logIn() {
        auto outcome = game.run(id, [](Context& context) { writeLoginRecord(context.reply(), context); });
        player.bytesRead(outcome.reply);
    }

    void actAndPush(const server::Handler& work) {
        // The outcome is held by the loop itself, so the messages that pending refers to live
        // until the last one is delivered, in the order the server queued them.
        for (const auto outcome = game.run(id, work); const auto& pending : outcome.beforeReply) {
            push(static_cast<Channel>(pending.channel), pending.body.bytes());
        }
    }

    void answerRequests() {
        // Runs until no frame is left, so a request that the client sends while reading a reply is
        // answered too.
        while (!sentFrames().empty()) {
            const Sent sent = takeSent();
            // Passes on the reply alone. Pushes that the server queued before it are not delivered
            // here, unlike in actAndPush.
            reply(game.answer(id, static_cast<server::Port>(sent.port), ByteBuffer(sent.body)).value().reply.bytes());
        }
    }

    void expectAgreement() {
        // Runs inside the commander's context, because the server's formulas need one, while the
        // client's figures come from the fixture's player.
        game.run(id, [this](Context& context) {
            const BuildingBox& buildings = player.island().getBuildBox();
            for (const Resource resource : ALL_RESOURCES) {
                const BuildingKind kind = sourceBuilding(resource);
                // Both sides work out these figures in floating point by their own steps, so a
                // last-digit difference is allowed. The stock below is a whole number and must
                // match exactly.
                EXPECT_DOUBLE_EQ(buildings.getSourceProduct(kind).totalProduct, outputPerHour(context, resource));
                EXPECT_DOUBLE_EQ(buildings.getSourceCapacity(kind), capacityOf(context, resource));
                EXPECT_EQ(player.getResourceByType(resource), context.peek<server::Purse>().resources[resource]);
            }
            EXPECT_EQ(player.troopsCount(), stackLimit(context));
            EXPECT_EQ(player.island().getFightCount(), powerOf(context));
        });
        // From here on the expected values are the literals of enrich, so enrich must have run and
        // reached the client by login and replies or by pushes.
        EXPECT_EQ(player.teamName(), "Tide");
        // The five donation counts in enrich run from 1 to 5 and are all different, so reading a
        // neighbouring count would show up here.
        EXPECT_EQ(player.team().getContrbuteCount(Resource::Oil), 4);
        EXPECT_EQ(player.island().getFleetList().back()->getSid(), static_cast<int>(IslandKind::Oil));
        EXPECT_EQ(player.noticeAttack().datas.at(0)->y, 30);
        EXPECT_EQ(player.mailContainer().mailSendList.at(0)->dest, "Bo");
        const auto& report = *player.mailContainer().mailFightReportList.at(0);
        EXPECT_EQ(std::tuple(report.result, report.defendY, report.defhonor, report.resource.ura, report.isLogFight),
                  std::tuple(FightResult::Won, 10, -2, 11, true));
    }

    // Declared before id and built from the fixture's tables and clock, so it is ready when the
    // constructor's body adds the commander.
    server::Game game{tables, clock, {.sample = true}, server::gameRules()};
    int id = 0;
};

// Here enrich runs through game.run and its queued pushes are dropped. What the client knows can
// therefore come only from the login record and the replies to its requests.
TEST_F(StandInAgreementTest, TheLoginRecordAndTheStartBurst) {
    game.run(id, [](Context& context) {
        enrich(context);
        // Activity 23 starts now and is the source of the 0.2 build bonus expected below.
        context.store().edit<server::Activities>().listed = {{.sid = 23, .id = 1, .start = context.now()}};
    });
    logIn();
    ConnectManager::connect<mailGetListConnect>();
    player.shop().requestAllGoods();
    ConnectManager::connect<AllActivitiesInfoConnect>();
    ConnectManager::connect<noticeAttackConnect>();
    ConnectManager::connect<SystemNoticeConnect>();
    ConnectManager::connect<teamGetSelfTeamConnect>();
    ConnectManager::connect<ChatCacheConnect>();
    // The seven calls above only put their requests in line; none of the data is there until this
    // has run.
    answerRequests();

    expectAgreement();
    EXPECT_NE(player.shop().getExactGoods(ShopId::Diamond, ITEM_LEADER_MEDAL), nullptr);
    EXPECT_TRUE(player.shop().hasShop(ShopId::Alliance));
    EXPECT_EQ(player.activitybox().getService(ADVANCE_ACTIVITY, ADD_BUILD), 0.2);
    EXPECT_FALSE(player.systemNoticebox().getNotices().empty());
    EXPECT_EQ(player.team().getMemberByid(5)->contribution, 70);
    EXPECT_FALSE(ChatCache::getInstance().getCache(CHANNEL_WORLD).empty());
}

// The reverse of the test above: the client logs in to the plain sample base and has to learn the
// later changes from pushes.
TEST_F(StandInAgreementTest, ThePushes) {
    logIn();
    actAndPush(enrich);
    // The pushes of enrich cover the alliance's name, applications and donations. The full record
    // is fetched before the science push further down, which concerns an alliance the client
    // should already hold.
    ConnectManager::connect<teamGetSelfTeamConnect>();
    answerRequests();
    actAndPush([](Context& context) {
        context.state<server::Research>().levels[1] += 5;
        pushTechnology(context, 1);
        context.state<server::Skills>().levels[5] += 5;
        pushSkill(context, 5);
        context.state<server::Profile>().leadership += 2;
        pushLeadership(context);
        context.state<server::Army>().home[10003] += 90;
        pushTroop(context, 10003);
        // The slot is erased before its push, so the push has to describe a slot without a
        // building.
        context.state<server::Buildings>().bySlot.erase(15);
        pushBuilding(context, 15);
        auto& alliance = context.store().edit<server::Alliance>(ALLIANCE_ID);
        // Science 5 is not among those enrich gave the alliance, so the client is told of a level
        // it has not seen before.
        alliance.sciences[5].level = 12;
        pushScience(context, alliance, 5);
        endBuff(context, 9);
        // The payment has to reach the client as well, since expectAgreement compares every
        // resource with the purse.
        pay(context, {.resources = {.oil = 1}, .diamonds = 1, .energy = 1, .items = {{ITEM_LUCKY_COIN, 1}}});
        // These change nothing, and must only be read without harm.
        for (const auto again :
             {server::pushGlory, server::pushSkills, server::pushTroops, server::pushDefence, server::pushBookmarks,
              server::pushMainTasks, server::pushDailyTasks, server::pushHome}) {
            again(context);
        }
        pushDailyTask(context, 0);
        pushAchievement(context, 1);
        pushMapNode(context, {.cell = {1, 2}, .name = "Raider", .commanderId = 5});
        // The world channel must end up with exactly one message, so nothing else in this test may
        // post there.
        pushChatMessage(context, {.senderId = 5, .text = "Ahoy", .reportId = 3});
    });
    expectAgreement();
    EXPECT_EQ(ChatCache::getInstance().getCache(CHANNEL_WORLD).size(), 1u);
    EXPECT_FALSE(screen.busy) << "the client took a push for a broken connection";
}

} // namespace
} // namespace ironshoal
