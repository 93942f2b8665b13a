/*
 * Checks the world map: grid conversion, area requests, node details, spy reports, fleets and
 * their routes, attack warnings and bookmarks. Map data is requested by area and cached, and a
 * failed detail request makes the map fetch that cell again. Fleets build a route for each leg and
 * report its start and end as events. The fixture's record builders write times relative to START,
 * where the clock stands when a test begins.
 */
#include "app/connect/favorite/FavoriteConnects.h"
#include "app/connect/map/MapConnects.h"
#include "app/connect/notice/NoticeConnects.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/favorite/FavoriteBox.h"
#include "app/data/mail/mailContainer.h"
#include "app/data/map/Warpath.h"
#include "app/data/map/fleet.h"
#include "app/data/notice/noticeAttackContainer.h"
#include "app/data/player/macheInfo.h"
#include "app/data/report/Report.h"
#include "framework/xml/Literal.h"
#include "support/ModelFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;

class WorldMap : public ModelFixture {
protected:
    /// Bob's shielded base of level 12 at (5, 9).
    static constexpr auto BASE = "0001 0005 0009 0c 00000009 'Bob' 01 00000003";

    static Ref<MapNode> node(std::string_view notation) {
        auto result = std::make_shared<MapNode>();
        feed(*result, &MapNode::byteRead, notation);
        return result;
    }

    /// Fleet 4, ten mechas in slot 2, on a leg of 100 seconds that began ten seconds ago.
    static std::string fleetRecord(std::string_view target, std::string_view levelAndState) {
        return fmt::format("04 {} 0067 00cc 'Isle' {} {} 00000064 01 2711 000a 02", target, levelAndState, at(-10));
    }

    // The byte after the attacker's id has to match as well when a warning is removed.
    static std::string warning(int attacker, int arrival, std::string_view cell = "0005 0009") {
        return fmt::format("{:08x} 01 {} 'Bob' 'Isle' {}", attacker, cell, at(arrival));
    }

    std::vector<int> attackers() const {
        std::vector<int> ids;
        std::ranges::transform(warnings.datas, std::back_inserter(ids), &noticeAttackInfo::pid);
        return ids;
    }

    MapData& map = model.mapData;
    noticeAttackContainer& warnings = player.noticeAttack();
};

TEST(MapGrid, ConvertsBetweenCellsAndTheDisplayAndScattersPictures) {
    // A cell is 170 wide and 160 high, with y running downwards as negative numbers: 511.5 / 170
    // gives 3 and 321 / 160 gives 2.
    EXPECT_EQ(transDataPoint({511.5, -321}), (Cell{3, 2}));
    EXPECT_EQ(transDisplayPoint({3, 2}), Vec2(510, -320));
    // Areas are 4 cells by 6 and are named by their first cell: 10 falls back to 8, 13 to 12.
    EXPECT_EQ(getAreaPoint({10, 13}), (Cell{8, 12}));
    EXPECT_EQ(getInnerFixPosition({20, 24}, MAPNODE_PLAYER), Vec2(28, 11));
    EXPECT_EQ(getInnerFixPosition({1, 0}, MAPNODE_NPC), Vec2(6, 48));
    EXPECT_EQ(getInnerFixPosition({599, 599}, MAPNODE_NPC), Vec2(9, 16));
}

TEST_F(WorldMap, AreasOfOneFrameShareARequestThatIsRepeatedOnlyAfterFiveSeconds) {
    EventLog events(COMMAND_MAP_UPDATE);
    map.checkDataCache({4, 0});
    map.checkDataCache({0, 6});
    advance();
    // One rectangle spans both areas: from (0, 0) to 4 + 4 = 8 and 6 + 6 = 12.
    EXPECT_EQ(takeSent(), (Sent{Port::MAP_DATA, hex("01 0000 0000 0008 000c")}));
    EXPECT_FALSE(screen.busy);
    reply(hex("0005"));

    advance(3);
    // The failed request still counts for five seconds, so this call starts no new one.
    EXPECT_FALSE(map.checkDataCache({4, 0}));
    advance(2);
    EXPECT_TRUE(sentFrames().empty());
    map.checkDataCache({4, 0});
    advance();
    // A byte before each of the three nodes tells whether it is there; the first is 00 and has no
    // data.
    reply(hex(fmt::format("0000 0003 00 01 {} 01 0002 0004 0001 04 01", BASE)));

    EXPECT_TRUE(events.were(COMMAND_MAP_UPDATE));
    EXPECT_TRUE(screen.toasts.empty());
    EXPECT_TRUE(map.checkDataCache({4, 0}));
    EXPECT_FALSE(map.checkDataCache({0, 6}));
    EXPECT_TRUE(map.getNodeByposition({5, 9})->atpower);
    EXPECT_EQ(map.getNodeByposition({4, 1})->name, "Metal Island");
}

TEST_F(WorldMap, AReplyAfterAResetIsDropped) {
    map.checkDataCache({4, 6});
    advance();
    // The reply belongs to the map before the reset and must not fill the new cache.
    map.reset();
    reply(hex(fmt::format("0000 0001 01 {}", BASE)));
    EXPECT_TRUE(map.getCache().empty());
}

TEST_F(WorldMap, DetailsFillACopyAndTheirFailureRefreshesTheCell) {
    const auto base = node(BASE);
    map.updataTheMapNode(base->cell(), base);
    Ref<MapNode> details;
    ConnectManager::connect<MapNodePlayerConnect>(*base, handler(this, [&](const auto& got) { details = got.value; }));
    EXPECT_EQ(takeSent(), (Sent{Port::MAP_DATA, hex("03 00000009 0005 0009")}));
    reply(hex("0000 0001 0005 0009 0d 00000009 'Bob' 01 'Reef' 00001000 02 '5' 00000021"));
    EXPECT_EQ(details->getAlliance(), "Reef");
    EXPECT_EQ(details->honour, 0x21);
    // The reply says level 13 (0d), but it goes into a copy, so the node on the map stays at 12.
    EXPECT_EQ(base->level, 12);

    ConnectManager::connect<PeekPlayerBaseConnect>(*base);
    EXPECT_EQ(takeSent(), (Sent{Port::MAP_DATA, hex("04 00000009 0005 0009")}));
    reply(hex("0007"));
    EXPECT_THAT(screen.takeToastIds(), ElementsAre(10050));
    // The refusal suggests that the map is out of date, so the cell is fetched again. When that is
    // refused too, the node is removed.
    EXPECT_EQ(takeSent(), (Sent{Port::MAP_DATA, hex("02 0005 0009")}));
    reply(hex("0007"));
    EXPECT_FALSE(map.getNodeByposition({5, 9}));
}

TEST_F(WorldMap, SpyReportsAreReadAndFiled) {
    Ref<Report> report;
    const auto keep = handler(this, [&](const auto& got) { report = got.value; });
    ConnectManager::connect<PeekNpcReportConnect>(*node("0002 0067 00cc 03 00"), keep);
    EXPECT_EQ(takeSent(), (Sent{Port::MAP_DATA, hex("05 0067 00cc")}));
    // The second stack is of no known mecha, and the third stands outside the formation.
    reply(hex("0000 02 'Bob' '' 00000009 00 000001f4 03 2711 0005 04 ffff 0001 00 2711 0001 06"));
    EXPECT_EQ(report->type, REPORT_PEEK_NPCPLAYER);
    EXPECT_EQ(report->capacity, 500);
    EXPECT_EQ(report->getAlliance(), "None");
    EXPECT_EQ(report->getPerHoursProduct(), 60 * 321);
    EXPECT_EQ(report->getMarchTime(), 50);
    // There are six places, 0 to 5, and just place 4 is filled: the stack for place 6 lies outside
    // and ffff is unknown.
    EXPECT_EQ(std::ranges::count(report->troops, nullptr), 5);
    EXPECT_EQ(report->troops[4]->count, 5);

    ConnectManager::connect<PeekPlayerBaseConnect>(*node(BASE), keep);
    reply(hex("0000 00000001 00000002 00000003 00000004 00000005 00"));
    EXPECT_EQ(report->ura, 5);

    auto& mailbox = player.mailContainer();
    // Spy reports are filed beside the battle reports but have no mail id to offer, so getMailIds
    // leaves them out.
    EXPECT_EQ(mailbox.mailFightReportList.size(), 2U);
    EXPECT_FALSE(mailbox.isReadMail());
    EXPECT_TRUE(mailbox.getMailIds(MailList::Reports).empty());
    // report now points to the second spy report, so the one on the island remains.
    mailbox.removeExamineMail(report);
    EXPECT_EQ(mailbox.mailFightReportList.at(0)->getFightTitle(), "Scouted: Metal Island");
}

TEST_F(WorldMap, MovingTheBaseUsesTheItemOnlyWhenTheServerSaysSo) {
    player.bundle().operateProp(ITEM_RELOCATION, 2);
    ConnectManager::connect<MoveAppointConnect>(Cell{1, 2}, MovePayment::Diamonds);
    EXPECT_EQ(takeSent(), (Sent{Port::MAP_DATA, hex("06 0001 0002 01")}));
    reply(hex("0000 0001 0002 01"));
    // The last byte of the reply decides: 01 above left both items in place, 00 here uses one up.
    ConnectManager::connect<MoveAppointConnect>(Cell{3, 4}, MovePayment::Item);
    reply(hex("0000 0003 0004 00"));
    EXPECT_EQ(ownBaseCell(), (Cell{3, 4}));
    EXPECT_EQ(player.bundle().getPropCount(ITEM_RELOCATION), 1);
}

TEST_F(WorldMap, AFleetDrawsEachLegAnewAndGathersUntilFull) {
    EventLog events(COMMAND_WAR_ROUTE, COMMAND_WAR_ROUTE_COMPLETE);
    fleet out;
    feed(out, &fleet::bytesRead, fleetRecord("07d1", "04 01"));
    // The target 07d1 is 2001, which splits into sid 2 and strength 1.
    EXPECT_EQ(std::pair(out.getSid(), out.strength), std::pair(2, 1));
    EXPECT_EQ(std::pair(out.getFleetTime(), out.getSurplusTime()), std::pair(10, 90));
    EXPECT_EQ(out.getFleetMechaByIndex(2)->count, 10);
    const double outward = out.getWarpath()->getRorate();

    // State 03 is the way back: the old route is reported complete and a new one starts, turned by
    // 180 degrees. State 02 below is gathering, which ends the route without a new one.
    feed(out, &fleet::bytesRead, fleetRecord("07d1", "04 03"));
    EXPECT_EQ(out.getWarpath()->getID(), 2);
    EXPECT_NEAR(out.getWarpath()->getRorate(), outward + 180, 1e-6);

    feed(out, &fleet::bytesRead, fleetRecord("07d1", "04 02"));
    advance();
    EXPECT_TRUE(
        events.were(COMMAND_WAR_ROUTE, COMMAND_WAR_ROUTE_COMPLETE, COMMAND_WAR_ROUTE, COMMAND_WAR_ROUTE_COMPLETE));
    EXPECT_FALSE(out.getWarpath());
    // The island yields 607.5 / 60 = 10.125 per unit of time, so 90 units give 911.25, cut to 911.
    // The full time divides the load of ten mechas by the same rate.
    EXPECT_EQ(out.island->getCurrentCapacity(90), 911);
    EXPECT_EQ(out.getAllTime(), std::ceil(10 * tables.mecha_config.at(10001).load / (607.5 / 60)));

    // An island of level 1 has no output.
    feed(out, &fleet::bytesRead, fleetRecord("0002", "01 02"));
    // With no output there is no rate to divide by, and the 100 seconds of the record are used.
    EXPECT_EQ(out.getAllTime(), 100);
}

TEST_F(WorldMap, ARouteLaysItsDotsByAreaAndMovesItsIconOnlyDuringTheLeg) {
    const auto upright = Warpath::create({100, -100}, {100, -400}, START, 3);
    EXPECT_EQ(upright->getRorate(), 180);
    // Positions within an area are measured from its lower edge, 960 high, so the leg runs from
    // 860 to 560. The dots lie 70 apart, counted from the destination.
    EXPECT_THAT(upright->getRoute({0, 0}), ElementsAre(Vec2(100, 630), Vec2(100, 700), Vec2(100, 770)));
    // The icon's position is taken one second ahead: 300 in 3 seconds is 100, and 860 - 100 = 760.
    // After the leg it stays at the end, 560.
    EXPECT_EQ(upright->getCurrentData()->position, Vec2(100, 760));
    advance(5);
    EXPECT_EQ(upright->getCurrentData()->position, Vec2(100, 560));

    // 500 long, so seven equal steps; it crosses into the next area at x = 680.
    const auto slanted = Warpath::create({800, -500}, {500, -100}, START + 100, 10);
    EXPECT_FALSE(slanted->getCurrentData());
    EXPECT_NEAR(slanted->getRorate(), 323.13, 0.01);
    // Seven steps leave six dots between the ends. Counted from x = 500, the first four reach 671
    // and the last two, from 714, fall into the next area.
    EXPECT_EQ(slanted->getRoute({0, 0}).size(), 4U);
    EXPECT_EQ(slanted->getRoute({4, 0}).size(), 2U);
    EXPECT_NEAR(slanted->getRoute({4, 0})[0].x, 500 + 5 * 300 / 7.0 - 680, 0.01);

    // A leg shorter than one step still gets a dot, and a duration of 0 puts the icon at the
    // destination. It starts one second from now, which the look-ahead already covers.
    const auto stunted = Warpath::create({10, -10}, {20, -30}, serverTimer.time() + 1, 0);
    EXPECT_EQ(stunted->getRoute({0, 0}).size(), 1U);
    EXPECT_EQ(stunted->getCurrentData()->position, Vec2(20, 930));
}

TEST_F(WorldMap, WarningsKeepTenLatestFirstAndCountDown) {
    std::string eleven = "0000 000b";
    for (int attacker = 1; attacker <= 11; ++attacker) {
        eleven += warning(attacker, 10 * attacker);
    }
    ConnectManager::connect<noticeAttackConnect>();
    EXPECT_EQ(takeSent(), (Sent{Port::MAP_DATA, hex("07")}));
    reply(hex(eleven));
    // Eleven arrive, and the earliest arrival, attacker 1, is left out.
    EXPECT_THAT(attackers(), ElementsAre(11, 10, 9, 8, 7, 6, 5, 4, 3, 2));

    // Adding to a full list drops the entry at the front, attacker 11. The new one arrives first
    // of all and so goes to the end.
    feed(warnings, &noticeAttackContainer::add, warning(12, 2, "0064 00c8"));
    feed(warnings, &noticeAttackContainer::remove, "00000005 01");
    // Attacker 4 stays, since its warning carries 01 and not 02.
    feed(warnings, &noticeAttackContainer::remove, "00000004 02");
    EXPECT_THAT(attackers(), ElementsAre(10, 9, 8, 7, 6, 4, 3, 2, 12));

    // Removes the warnings for this one cell; attacker 12 is heading for another.
    warnings.deletebyposition({5, 9});
    ASSERT_THAT(attackers(), ElementsAre(12));
    EXPECT_EQ(warnings.datas[0]->getTitle(), "Bob is attacking your base");
    advance(1);
    EXPECT_EQ(warnings.datas[0]->conductTime, 1);
    advance(3);
    // Two seconds past the arrival the countdown rests at 0 and doesn't turn negative.
    EXPECT_EQ(warnings.datas[0]->conductTime, 0);
}

TEST_F(WorldMap, BookmarkEditsGoOutInOneBatchButNeverForAnotherPlayer) {
    ConnectManager::connect<FavoriteAddConnect>(Favorite("Bob", 12, {5, 9}, FAVORITE_ENEMY));
    // Name and level share one string, joined by >::, and are split again when the list is read.
    EXPECT_EQ(takeSent(), (Sent{Port::FAVORITE_PORT, hex("01 'Bob>::12' 0005 0009 04")}));
    reply(hex("0000"));

    auto& box = player.favoriteBox();
    feed(box, &FavoriteBox::bytesRead, "02 'Bob>::12' 0005 0009 04 'Isle' 0001 0002 01");
    const auto bob = box.getfavorites(FAVORITE_ENEMY).at(0);
    EXPECT_EQ(bob->getTitle(), "Bob Lv.12");
    bob->setName("<p>");
    // A name set by the player replaces the level too, and its markup is shown as plain text.
    EXPECT_EQ(bob->getTitle(), "<span color='ffffff'>" + literal("<p>") + "</span>");
    box.modififavorite(bob);
    box.deletefavorite(box.getfavorites(FAVORITE_SOURCE).at(0));
    // The deletion shows at once, before the server has been told.
    EXPECT_FALSE(box.checkHadCollect({1, 2}));

    ConnectManager::connect<FavoriteModifiConnect>();
    // Changed bookmarks come first with their count, then the cells of the deleted ones with
    // theirs.
    EXPECT_EQ(takeSent(), (Sent{Port::FAVORITE_PORT, hex("02 01 0005 0009 '<p>' 04 01 0001 0002")}));
    reply(hex("0000"));
    EXPECT_FALSE(box.checkStatusChange());

    // This edit is still waiting when another player logs in, and it must be dropped or it would
    // be sent for the wrong account.
    box.deletefavorite(bob);
    login({.identity = "0001 'Cy' 00000008 '3'"});
    EXPECT_FALSE(box.checkStatusChange());
}

} // namespace
} // namespace ironshoal
