/*
 * Plays the arena from a first formation to fights, waits, the daily award, the ranking and the
 * leader boards. Most tests use a fixture that logs in on the sample data before the body runs;
 * the newcomer's test starts its own Driver without it. Tests set the server's state first and
 * then open the window or switch pages, because an open page keeps showing what it had. Failures
 * and odd replies are prepared through game.server() before the tap that sends the request.
 */
#include "server/arena/Arena.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/mail/mailContainer.h"
#include "app/data/player/MilitaryRank.h"
#include "command/windows/CombatWindows.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "server/player/Directory.h"
#include "server/player/Status.h"
#include "support/ArmyStage.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

// Settling lets the server's reply take effect before a widget is read. If the standing is
// refused, the window has closed again by the time this returns.
void openArena(Driver& game) {
    display::showWindow(windows::PvpWindow, {});
    game.settle();
}

// The path starts with the window's own name, so the tap can't land on a btn_close in a window
// underneath. A window has to be open.
void closeWindow(Driver& game) {
    game.tap(game.topWindow() + "/btn_close");
}

class ArenaScenario : public testing::Test {
protected:
    // The members below are set up before this body runs, so the Driver is ready to log in.
    ArenaScenario() { game.login(); }

    void stageFights(int done) {
        arrangeOnServer(game, [&](server::Context& context) {
            setStatus(context, DAILY_JJC_FIGHT_TIMES, done);
            // The stamp is the server's present time, so the wait after a fight starts here: after
            // stageFights(2) the button is still dead at 297 and live at 302.
            setStatus(context, DAILY_JJC_FIGHT_DATE, context.now());
        });
    }

    bool offers(std::string_view button) const { return game.find<Button>(button)->isTouchEnabled(); }

    Driver game{{.sample = true}};
    Player& player = Player::getInstance();
};

TEST(Arena, ANewcomerSetsAFormationAndClimbs) {
    Driver game;
    game.login();
    stageTroops(game, {{10005, 40}});
    openArena(game);
    EXPECT_TRUE(game.shows("##10107"));
    game.tap("pop_confirm");
    game.tap("btn_cancel");
    // Cancelling has left the slots empty, and an empty formation is turned down with ##10108
    // instead of being saved.
    game.tap("btn_sure");
    EXPECT_TRUE(game.shows("##10108"));
    game.tap("btn_maxFighting");
    game.tap("btn_sure");
    const auto saved = game.textOf("slot0");
    // The same button that saved the formation now starts editing it again. Cancelling must bring
    // back the saved slots, not the blank ones.
    game.tap("btn_sure");
    EXPECT_NE(game.textOf("slot0"), saved) << "editing begins with empty slots";
    game.tap("btn_cancel");
    EXPECT_EQ(game.textOf("slot0"), saved);

    game.tap("button_page_1");
    EXPECT_EQ(game.textOf("label_mineRank"), "301");
    EXPECT_EQ(game.textOf("label_mineHistoryRank"), display::trans(1259));
    ASSERT_EQ(game.findAll("PvpFighterItem").size(), 4U);
    // Read before the fight, because a victory hands this place to the player. Index 3 below is
    // the same row, the last of four.
    const auto theirRank = game.findAll("PvpFighterItem").back()->getChild<Text>("label_place")->getString();
    game.tap("btn_attack", 3);
    game.waitFor("fighterVictoryView", 60);
    game.tap("btn_go");
    EXPECT_EQ(game.textOf("label_mineRank"), theirRank);
    EXPECT_TRUE(game.shows("Fights today: 1/12"));
    EXPECT_EQ(Player::getInstance().mailContainer().jjcFightReportList.size(), 1U);
}

TEST_F(ArenaScenario, AWaitRunsOutOrIsBoughtOffAndTwelveFightsEndTheDay) {
    stageFights(2);
    openArena(game);
    EXPECT_FALSE(offers("btn_attack"));
    // The two steps of 297 and 5 close in on the end of the wait from both sides, so a wait that
    // is clearly shorter or longer fails one of the checks.
    game.advance(297);
    EXPECT_FALSE(offers("btn_attack"));
    game.advance(5);
    EXPECT_TRUE(offers("btn_attack"));
    EXPECT_FALSE(game.has("btn_timerefresh"));

    stageFights(5);
    // Leaving the page and coming back makes it show the count that was staged behind its back.
    game.tap("button_page_3");
    game.tap("button_page_1");
    const int diamonds = player.diamond();
    game.tap("btn_timerefresh");
    game.tap("pop_confirm");
    EXPECT_EQ(player.diamond(), diamonds - 5);
    EXPECT_TRUE(offers("btn_attack"));

    stageFights(12);
    game.tap("button_page_3");
    game.tap("button_page_1");
    EXPECT_TRUE(game.shows("12/12"));
    // With the day's twelve fights used there is no wait left to buy off, so the refresh button
    // must be gone as well.
    EXPECT_FALSE(offers("btn_attack") || game.has("btn_timerefresh"));
}

TEST_F(ArenaScenario, TheAwardIsClaimedOnceUntilTenAtNight) {
    constexpr int LAST_BAND_ITEM = 203;
    const int owned = player.bundle().getPropCount(LAST_BAND_ITEM);
    openArena(game);
    game.tap("btn_awardget");
    EXPECT_EQ(player.bundle().getPropCount(LAST_BAND_ITEM), owned + 1);
    EXPECT_EQ(game.textOf("btn_awardget"), display::trans(2305));

    // The test's day begins at 10:00.
    for (const auto& [seconds, claimable] : {std::pair{12 * 3600 - 120, false}, {180, true}}) {
        // The skips add up: 10:00 plus 43,080 seconds is 21:58, where the award is still closed,
        // and 180 more make 22:01, where it is open again. The restart and login show that the
        // claim is remembered by the server and not by the client.
        game.skip(seconds);
        game.restart();
        game.login();
        openArena(game);
        EXPECT_EQ(offers("btn_awardget"), claimable);
    }
    game.tap("btn_awardget");
    // Asks for the Player anew, since the fixture's reference was bound before the restarts.
    EXPECT_EQ(Player::getInstance().bundle().getPropCount(LAST_BAND_ITEM), owned + 2);
}

TEST_F(ArenaScenario, AnOpponentWhoHasMovedReloadsThePageAndAFailedStandingClosesIt) {
    openArena(game);
    const auto before = game.textOf("PvpFighterItem");
    const int rank = std::stoi(game.textOf("label_place"));
    arrangeOnServer(game, [&](server::Context& context) {
        auto& places = context.store().edit<server::Ladder>().commanders;
        // Ranks count from 1 and the list from 0, so the opponent at rank 10 sits at index 9 and
        // trades places with index 10. The page still offers the old order when the attack is
        // tapped.
        std::swap(places[rank - 1], places[rank]);
    });
    game.tap("btn_attack");
    EXPECT_TRUE(game.shows("##10109"));
    game.settle();
    EXPECT_NE(game.textOf("PvpFighterItem"), before);

    closeWindow(game);
    // The refusal has to be in place before the window opens, because it answers the request that
    // opening sends.
    game.server().refuse({Port::PVP_PORT, 1}, static_cast<int>(server::Result::NotOpen));
    openArena(game);
    EXPECT_EQ(game.topWindow(), "");
}

TEST_F(ArenaScenario, AnOpponentsCardComesFromTheServerAndTheReportsOpenFromTheFooter) {
    // Names a port without a particular request, so the counts below take in everything sent to
    // it.
    constexpr RequestMatch CARD{Port::FRIEND_PORT};
    openArena(game);
    const auto row = game.findAll("PvpFighterItem").back();
    const std::string name = row->getChild<Text>("label_name")->getString();
    const int rank = std::stoi(row->getChild<Text>("label_place")->getString());
    server::Card card;
    arrangeOnServer(game, [&](server::Context& context) {
        // The card is read from the ladder by rank, which gives the expected power independently
        // of what the client shows.
        card = server::cardOf(context, context.store().read<server::Ladder>().commanders.at(rank - 1));
    });
    game.tapBeside(name, "btn_info");
    EXPECT_TRUE(game.has("PlayerCard/" + name));
    EXPECT_EQ(game.textOf("PlayerCard/label_fighting"), thousandsFormat(card.power)) << "the offer carries no power";
    game.tapAt({10, 10});
    EXPECT_FALSE(game.has("PlayerCard"));
    EXPECT_EQ(game.server().sent(CARD).size(), 1U);

    // Commanders that the server cannot show, such as those who have left.
    closeWindow(game);
    // A hand-made offer of four opponents with id 0. The order and width of the fields must match
    // what the client reads, and rank + place gives each a different place.
    ByteBuffer offer;
    offer.writeShort(0);
    for (int place = 1; place <= 4; ++place) {
        offer.writeInt(0).writeUTF("Drifter").writeInt(rank + place).writeByte(10);
    }
    game.server().answer({Port::PVP_PORT, 2}, offer.bytes());
    openArena(game);
    game.tap("btn_info");
    EXPECT_TRUE(game.shows("##10110"));
    EXPECT_FALSE(game.has("PlayerCard"));
    // Still the one request from before: for such an opponent the client shows the message without
    // asking the server.
    EXPECT_EQ(game.server().sent(CARD).size(), 1U);

    game.tap("btn_history");
    EXPECT_EQ(game.topWindow(), "PvpMailWindow");
    EXPECT_EQ(game.findAll("mailMessageItem").size(), player.mailContainer().jjcFightReportList.size());
    EXPECT_FALSE(game.findAll("mailMessageItem").empty());
}

TEST_F(ArenaScenario, TheFormationsHeadAddsUpToWhatAFullSlotHolds) {
    openArena(game);
    game.tap("button_page_3");
    const std::string head = game.textOf("label_troops");
    int shares = 0;
    // Adds up the numbers in the text wherever they stand: "90 + 50 + 18" gives 158. stoi reports
    // how many digits it took, and moving on by that length keeps the tail of a number from being
    // counted again.
    for (std::size_t at = head.find_first_of("0123456789"); at != head.npos;
         at = head.find_first_of("0123456789", at)) {
        std::size_t length = 0;
        shares += std::stoi(head.substr(at), &length);
        at += length;
    }
    int fullest = 0;
    for (int slot = 0; slot < 6; ++slot) {
        const auto count = game.find("slot" + std::to_string(slot))->getChild<Text>("filled/plate/label_count");
        fullest = std::max(fullest, std::stoi(count->getString()));
    }
    // If the rank added nothing, the sum would come out right even with its share missing from the
    // head.
    EXPECT_GT(player.mailitaryRankLevelData().row.leadTroops, 0) << "the sample base has a rank that adds to a slot";
    EXPECT_EQ(shares, player.troopsCount()) << head;
    EXPECT_EQ(shares, fullest) << head;
}

TEST_F(ArenaScenario, PullingTheRankingFetchesUpToAHundredRows) {
    openArena(game);
    game.tap("button_page_2");
    const auto list = game.find<ListView>("listview_content");
    // A pull at 20, 40, 60 and 80 rows brings 20 more each time; the two at 100 must bring
    // nothing.
    for (const std::size_t rows : {20, 40, 60, 80, 100, 100}) {
        EXPECT_EQ(game.findAll("PvpRankItem").size(), rows);
        list->scrollToBottom();
        game.drag({320, 200}, {320, 500});
        game.advance(1);
    }
    // One request for the first 20 rows and four for the pulls that could still add some. The two
    // pulls at 100 send none.
    EXPECT_EQ(game.server().sent({Port::PVP_PORT, 4}).size(), 5U);
    EXPECT_TRUE(game.textOf("PvpRankItem").starts_with("1 "));
}

TEST_F(ArenaScenario, TheLeaderBoardsPageToAHundredAndAreFetchedAnewForEachVisit) {
    const RequestMatch byFightValue{Port::RANK, 1};
    game.tap("btn_icon_rank");
    EXPECT_EQ(game.findAll("rankItem").size(), 10U);
    // One of the ten taps is refused and adds nothing, and the other nine add ten rows each: 10 +
    // 90 = 100. The refusal must therefore neither skip a page nor take the button away.
    game.server().refuse(byFightValue, 1);
    for (int taps = 0; taps < 10; ++taps) {
        game.tap("##2264");
    }
    const auto rows = game.findAll("rankItem");
    ASSERT_EQ(rows.size(), 100U);
    EXPECT_EQ(rows.back()->getChild<Text>("label_place")->getString(), "100");
    EXPECT_FALSE(game.has("##2264"));

    game.server().forgetSent();
    game.tap("button_page_2");
    EXPECT_EQ(game.findAll("rankItem").size(), 10U);
    game.tap("button_page_1");
    // Switching between boards reuses the rows already fetched. The request comes again only after
    // the window has been closed and reopened.
    EXPECT_TRUE(game.server().sent(byFightValue).empty());
    closeWindow(game);
    game.tap("btn_icon_rank");
    EXPECT_EQ(game.server().sent(byFightValue).size(), 1U);
}

} // namespace
} // namespace ironshoal
