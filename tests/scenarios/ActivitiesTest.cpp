/*
 * Plays the activity windows from the client's side against a server that runs along with the
 * test. The fixture logs a sample player in; a test then sets up the server's state where it needs
 * to, opens an activity, taps, and compares what the window shows with what the player or the
 * server now holds. Figures are mostly checked as differences from a value read beforehand, so
 * that value has to be taken before the tap that changes it. Several tests open a window again to
 * see that its state was kept.
 */
#include "server/activities/Activities.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/bundle/BundleList.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/TextAtlas.h"
#include "server/alliance/Alliance.h"
#include "server/equipment/Equipment.h"
#include "server/player/Assets.h"
#include "server/player/Status.h"
#include "server/social/Chat.h"
#include "support/ActivityPlay.h"
#include "support/ArmyStage.h"
#include "uiscript/control/exclamationExtend.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

using enum ActivityName;

// Serves both to have the server refuse a claim and to look up whether one was sent.
constexpr RequestMatch CLAIM{Port::ACTIVITY_PORT, 2};

// The client's data is reached through player(), and the server's through peekOnServer or
// arrangeOnServer; the tests use the latter two where the client's copy would not prove the
// change.
class Activities : public testing::Test {
protected:
    Activities() { game.login(); }

    static Player& player() { return Player::getInstance(); }
    // Closes the topmost window alone, so a window opened from another takes two calls to get
    // back.
    void close() { game.tap(game.topWindow() + "/btn_close"); }
    std::size_t count(std::string_view target) const { return game.findAll(target).size(); }
    /// The bonus's figure on each row of a bonus window's list of what it gives.
    std::vector<std::string> boosted() const {
        std::vector<std::string> figures;
        for (const auto& row : game.findAll("BonusGainRow")) {
            figures.push_back(row->getChild<Text>("label_after")->getString());
        }
        return figures;
    }

    // A claim button that is shown but disabled is not counted, unlike in count("btn_claim").
    std::ptrdiff_t readyClaims() const {
        return std::ranges::count_if(game.findAll("btn_claim"), &Node::isTouchEnabled);
    }

    Driver game{{.sample = true}};
};

TEST_F(Activities, NewsRefillsTheListsWithoutDoublingThemAndReadingClearsTheMarks) {
    game.tap("main_activity_btn");
    const auto rows = count("EntranceItem");
    arrangeOnServer(game, [](server::Context& context) {
        // Two activities are already running and are announced one by one; the third starts in 600
        // seconds and is added without news. The list must then have three more rows, not five or
        // more from repeated filling, and one of them marked as coming soon.
        auto& listed = context.store().edit<server::Activities>().listed;
        for (const int id : {1, 2}) {
            listed.push_back({.sid = 8, .id = id, .start = context.now() - 1, .duration = 600});
            broadcastActivityNews(context, server::ActivityNews::Began, listed.back());
        }
        listed.push_back({.sid = 9, .id = 3, .start = context.now() + 600, .duration = 600});
    });
    game.advance(1);
    EXPECT_EQ(count("EntranceItem"), rows + 3);
    EXPECT_EQ(count("label_soon"), 1U);

    game.tap("button_page_2");
    // The title begins like a tag on purpose: its text must still be readable in the opened
    // notice.
    arrangeOnServer(game, [](server::Context& context) { publishNotice(context, "<p>Storm", "Stay in port."); });
    game.advance(1);
    ASSERT_EQ(count("NocitceEntranceItem"), 3U);
    for (int row = 0; row < 3; ++row) {
        // Checked before each tap: the page keeps its mark while any of the three notices is
        // unread and loses it after the last. The new notice is expected in row 0.
        EXPECT_TRUE(exclamationExtend::getExclamationStatus(*game.find("button_page_2")));
        game.tap("NocitceEntranceItem", row);
        EXPECT_EQ(game.shows("Stay in port."), row == 0);
        EXPECT_EQ(game.shows("p>Storm"), row == 0);
        close();
    }
    EXPECT_FALSE(exclamationExtend::getExclamationStatus(*game.find("button_page_2")));
}

TEST_F(Activities, EachLadderPaysItsReachedStepsAndARefusalLeavesTheButton) {
    const int before = player().diamond();
    openActivity(game, LevelRace);
    EXPECT_EQ(readyClaims(), 4);
    // The refused claim must leave all four buttons ready, and the same tap made again must then
    // succeed and leave three.
    game.server().refuse(CLAIM, 1);
    game.tap("btn_claim");
    EXPECT_EQ(readyClaims(), 4);
    game.tap("btn_claim");
    EXPECT_EQ(readyClaims(), 3);
    close();

    openActivity(game, GrowthPlan);
    EXPECT_EQ(readyClaims(), 0);
    // Nothing can be claimed in this ladder until the plan is bought, so the purchase has to come
    // before the claim.
    game.tap("btn_charge");
    EXPECT_EQ(game.textOf("btn_charge"), "Bought");
    game.tap("btn_claim", 1);
    close();

    openActivity(game, StarHunt);
    game.tap("btn_claim");
    game.tap("rechargeBtn");
    close();
    EXPECT_EQ(count("stamp"), 1U);
    // The three ladders together: 100 + 150 + 50 diamonds are gained and 488 are spent, so the
    // balance ends 188 lower.
    EXPECT_EQ(player().diamond(), before + 100 - 488 + 150 + 50);
}

TEST_F(Activities, SigningInStampsTodayWhateverAnEarlierRunLeft) {
    // A count of 6 is left from before. The first claim has to begin a new run, so the count ends
    // at 1 and not at 7.
    arrangeOnServer(game, [](server::Context& context) { setStatus(context, STATUS_GENERAL_SIGN_TIMES, 6); });
    const int crates = player().bundle().getPropCount(200);
    for (const ActivityName cycle : {SignIn, VipSignIn}) {
        openActivity(game, cycle);
        game.tap("btn_claim");
        game.tap("pop_confirm");
        close();
        // Opening the window anew shows that the stamp comes from the kept state and not just from
        // the tap.
        openActivity(game, cycle);
        EXPECT_EQ(count("btn_claim"), 0U);
        // The stamp's row must be the one marked as today, so a stamp on a wrong day would fail
        // here.
        EXPECT_TRUE(game.find("listview/stamp")->getParent()->getChild("today")->isVisible());
        close();
    }
    EXPECT_EQ(player().getStatus(STATUS_GENERAL_SIGN_TIMES), 1);
    // One crate from each of the two cycles.
    EXPECT_EQ(player().bundle().getPropCount(200), crates + 2);
}

TEST_F(Activities, AVipDayAboveTheLevelSendsNothing) {
    arrangeOnServer(game, [](server::Context& context) {
        // A start eight days back makes today the ninth day, which asks for VIP 9.
        setStatus(context, STATUS_VIP_SIGN_DATE, context.now() - 8 * 24 * 3600);
    });
    openActivity(game, VipSignIn);
    // The middle of the button has to lie inside the list's box, which shows that the list has
    // scrolled to today by itself.
    EXPECT_TRUE(game.find("listview")->getWorldBox().contains(game.find("btn_claim")->getWorldBox().center()));
    game.tap("btn_claim");
    EXPECT_TRUE(game.shows("needs VIP 9"));
    game.tap("pop_confirm");
    EXPECT_EQ(game.topWindow(), "rachargeWindow");
    // The level is checked by the client before anything goes out; the popup leads to the purchase
    // window instead.
    EXPECT_TRUE(game.server().sent(CLAIM).empty());
}

TEST_F(Activities, TopUpStepsFollowThePurchases) {
    openActivity(game, TopUp);
    EXPECT_TRUE(game.shows("830 more diamonds"));
    const int chests = player().bundle().getPropCount(68);
    game.tapBeside("Veteran's Chest", "btn_claim");
    EXPECT_EQ(player().bundle().getPropCount(68), chests + 1);
    close();
    // The purchase is announced on the server as a deed, without going through the shop, and the
    // window is opened again to show the new total.
    arrangeOnServer(game, [](server::Context& context) { context.announce({server::DeedKind::Recharged, 5, 3420}); });
    openActivity(game, TopUp);
    EXPECT_TRUE(game.shows("Every goal has been reached"));
    // These are the steps still unclaimed; the chest taken above no longer counts.
    EXPECT_EQ(readyClaims(), 3);
}

TEST_F(Activities, TheAllianceTopUpRalliesTheMembersAndPaysForWhatTheyBuyTogether) {
    openActivity(game, AllianceTopUp);
    EXPECT_TRUE(game.shows("200 more diamonds"));
    const int pouches = player().bundle().getPropCount(78);
    game.tapBeside("Crystal Pouch", "btn_claim");
    EXPECT_EQ(player().bundle().getPropCount(78), pouches + 1);
    EXPECT_TRUE(game.shows("##10104"));
    EXPECT_EQ(count("stamp"), 1U);

    game.tap("rechargeBtn");
    std::vector<server::ChatMessage> log;
    // The message is read from the alliance's log on the server, which proves that it arrived and
    // who sent it, not merely that the client showed it.
    arrangeOnServer(game, [&](server::Context& context) {
        log = context.store().read<server::ChatLog>(server::ownAlliance(context).id).messages;
    });
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().text, "The Alliance Top-Up is on, with rewards for all of us!");
    EXPECT_EQ(log.back().senderId, player().id());
    // The second tap follows within the pause, so the count of requests must stay at one.
    game.tap("rechargeBtn");
    EXPECT_EQ(game.server().sent({Port::CHAT_SEND_PORT}).size(), 1U) << "the pause between two messages holds";
    close();
    close();

    game.tap("btn_charge");
    game.tapBeside("460 Diamonds", "btn_buy");
    close();
    openActivity(game, AllianceTopUp);
    // The purchase has gone past the step that was 200 away, so the figure now refers to the next
    // step, and the one passed is ready to claim.
    EXPECT_TRUE(game.shows("2,240 more diamonds"));
    EXPECT_EQ(readyClaims(), 1);
    game.tapBeside("Assault Bundle", "btn_claim");
    EXPECT_EQ(count("stamp"), 2U);
}

TEST_F(Activities, TheDonationDriveLeadsAMemberToTheSciencesAndMultipliesADiamondDonation) {
    openActivity(game, Donations);
    // The factor comes from the running activity and the points from the game tables, so the test
    // follows both if they change. With 50 points and a factor of 2, the window must promise
    // "+100" and the donation must add 100.
    const int ratio = player().activitybox().getService(ALLIANCE_DONATE_ACTIVITY).value_or(0);
    EXPECT_TRUE(game.shows(std::to_string(ratio) + " times"));
    const int points = gameTables().teamContribution_config.at(1).improvepoints;
    ASSERT_FALSE(boosted().empty());
    EXPECT_EQ(boosted().front(), "+" + std::to_string(points * ratio)) << "the window shows the first tier's gain";
    // Taken before the donation, since the last check compares the gain.
    const int contribution = player().getStatus(LEGION_CONTRIBUTION);
    game.tap("btn_go");
    EXPECT_EQ(game.topWindow(), "teamScienceWindow");
    game.tap("btn_fold");
    game.advance(0.5);
    game.tap("btn_donate");
    game.tap("panel_diamond/btn_donation");
    EXPECT_EQ(player().getStatus(LEGION_CONTRIBUTION), contribution + points * ratio);
}

TEST_F(Activities, AnOutsiderIsOfferedAnAllianceByTheDrivesButtons) {
    // Leaving on the server first is what makes the player an outsider to both drives.
    arrangeOnServer(game, server::leaveAlliance);
    for (const ActivityName drive : {AllianceTopUp, Donations}) {
        openActivity(game, drive);
        game.tap(drive == Donations ? "btn_go" : "rechargeBtn");
        // The top-up asks with a popup before it leads to the alliances; the donation drive goes
        // there directly.
        if (drive == AllianceTopUp) {
            EXPECT_TRUE(game.shows("##10047"));
            game.tap("pop_confirm");
        }
        EXPECT_EQ(game.topWindow(), "teamJoinWindow");
        close();
        close();
    }
    // Without an alliance there is nobody to rally, so the tap on the top-up's button must not
    // have sent a message.
    EXPECT_TRUE(game.server().sent({Port::CHAT_SEND_PORT}).empty());
}

TEST_F(Activities, TheDoubleSignInPaysTwiceOnTheDailyPage) {
    // With the count at 0 the next sign-in is day one, whose awards are read from the tables
    // below.
    arrangeOnServer(game, [](server::Context& context) { setStatus(context, STATUS_DAILYSIGN_COUNT, 0); });
    const auto dayOne = gameTables().dailysign_config.at(1).awards;
    // Kept in the same order as the awards, so that the check after signing can pair the two by
    // index.
    std::vector<int> before;
    for (const SidCount& item : dayOne) {
        before.push_back(player().bundle().getPropCount(item.sid));
    }
    openActivity(game, DoubleSignIn);
    std::vector<std::string> promised;
    for (const SidCount& item : dayOne) {
        promised.push_back("X" + std::to_string(2 * item.count));
    }
    EXPECT_EQ(boosted(), promised);
    game.tap("confirmBtn");
    game.tapBeside("Day 1", "btn_sign");
    for (std::size_t item = 0; item < dayOne.size(); ++item) {
        // The awards must arrive doubled, just as the window promised: an award of 3 shows "X6"
        // and raises the count by 6.
        EXPECT_EQ(player().bundle().getPropCount(dayOne[item].sid), before[item] + 2 * dayOne[item].count);
    }
    game.tap("MUIAlter");
    // The award display has to be gone before the windows beneath it can be closed.
    game.waitUntil([&] { return !game.has("MUIAlter"); });
    close();
    close();
    openActivity(game, DoubleSignIn);
    EXPECT_TRUE(game.shows("Day 2")) << "once today is signed, tomorrow's reward is the one to look forward to";
}

TEST_F(Activities, TheSaleShowsThePricesThatTheShopCharges) {
    openActivity(game, Sale);
    const auto rows = game.findAll("BonusGainRow");
    ASSERT_FALSE(rows.empty());
    const std::string name = rows.front()->getChild<Text>("label_name")->getString();
    const int shown = std::stoi(boosted().front());
    EXPECT_LT(shown, std::stoi(rows.front()->getChild<Text>("label_before")->getString()));
    game.tap("confirmBtn");
    // Looks through the shop's tabs in order until the item is in sight, and stops when there is
    // no further tab.
    for (int tab = 1; !game.has(name) && game.has("second_" + std::to_string(tab)); ++tab) {
        game.tap("second_" + std::to_string(tab));
    }
    const int diamonds = player().diamond();
    game.tapBeside(name, "btn_buy");
    game.tap("pop_confirm");
    // What was really paid must equal the reduced price that the sale window showed.
    EXPECT_EQ(diamonds - player().diamond(), shown);
}

TEST_F(Activities, AGatheringGoalIsClaimedInThePopup) {
    openActivity(game, Haul);
    const auto metal = game.find("CollectItem");
    EXPECT_TRUE(exclamationExtend::getExclamationStatus(*metal));
    // The units are counted on the server, so the check below proves that the award was granted
    // there.
    const int before = peekOnServer<server::Army>(game).home.at(10003);
    game.tap("btn_add");
    EXPECT_TRUE(game.shows("(25.4m/60m)"));
    game.tap("btn_claim");
    EXPECT_EQ(game.textOf("label_claimed"), "Gather metal (2/4)");
    // The node found before the popup opened is asked again: the claim must clear its mark in the
    // window underneath too.
    EXPECT_FALSE(exclamationExtend::getExclamationStatus(*metal));
    EXPECT_EQ(peekOnServer<server::Army>(game).home.at(10003), before + 20);
}

TEST_F(Activities, TheWheelsShowTheWinAndADrawCountsOnceEvenIfTheWindowIsEnteredAgain) {
    openActivity(game, DiamondDraw);
    const int before = player().diamond();
    game.tap("btn_draw");
    game.tap("pop_confirm");
    // The window is left and entered again while the wheels are still turning. The draw must
    // neither be repeated nor lose its result.
    display::showWindow(windows::ActivityEntranceWindow);
    display::showWindow(windows::DiamondLuckWindow);
    game.advance(5.5);
    std::string digits;
    for (const auto& wheel : game.findAll("numberActionControl")) {
        digits += std::static_pointer_cast<TextAtlas>(wheel)->getString();
    }
    // The draw costs 50, so the win is the change in diamonds plus 50: a balance that rises by 38
    // means a win of 88, and the wheels must read "00088".
    EXPECT_EQ(digits, "000" + std::to_string(player().diamond() - before + 50));
    // One draw was made, so the window stands at the second, with the second's price.
    EXPECT_EQ(game.textOf("label_count"), "Draw 2");
    EXPECT_EQ(game.textOf("label_price"), "200");
}

TEST_F(Activities, TheWinIsToldOnlyWhenTheWheelsStop) {
    openActivity(game, DiamondDraw);
    const int before = player().diamond();
    game.tap("btn_draw");
    // Empties the record of sounds, so the check after the draw hears nothing from before it.
    game.takeSounds();
    game.tap("pop_confirm");
    // The balance already contains the win here, while the wheels still turn; the checks below
    // make sure that neither text nor sound gives it away early.
    const int win = player().diamond() - before + 50;
    EXPECT_FALSE(game.shows("Diamonds"));
    EXPECT_THAT(game.takeSounds(), testing::Not(testing::Contains(testing::HasSubstr("diamondcost"))));
    game.advance(5.5);
    EXPECT_TRUE(game.shows("Diamonds received: " + std::to_string(win)));
    EXPECT_FALSE(game.shows("Diamonds spent"));
    EXPECT_THAT(game.takeSounds(), testing::Contains(testing::HasSubstr("diamondcost")));
}

TEST_F(Activities, AnExchangeTakesItsTokensOnceAndGreysWhatIsNowTooDear) {
    openActivity(game, Exchange);
    const auto pieces = peekOnServer<server::Equipment>(game).spare.size();
    // The second offer in the list. Its tokens must be taken once, so the label, the greyed
    // buttons and the bundle all have to agree on the 60 that are left.
    game.tap("btn_exchange", 1);
    EXPECT_EQ(game.textOf("label_count"), "X60");
    EXPECT_EQ(std::ranges::count_if(game.findAll("btn_exchange"), &Node::isTouchEnabled), 4);
    // Equipment is counted on the server, where the exchange must have added exactly one piece.
    EXPECT_EQ(peekOnServer<server::Equipment>(game).spare.size(), pieces + 1);
    EXPECT_EQ(player().bundle().getPropCount(43), 60);
}

TEST_F(Activities, ABonusCountsDownAndLeadsToItsScreen) {
    openActivity(game, DoubleExperience);
    const std::string atFirst = game.textOf("countdown");
    game.advance(2);
    // Compares text, not numbers, which works because both readings have the same layout two
    // seconds apart.
    EXPECT_LT(game.textOf("countdown"), atFirst);
    close();
    const std::pair<ActivityName, std::string> ways[]{
        {DoubleExperience, "campaignScene"}, {Sale, "propMainWindow"}, {DoubleSignIn, "DailyAwardWindows"}};
    for (const auto& [name, window] : ways) {
        openActivity(game, name);
        game.tap("confirmBtn");
        EXPECT_EQ(game.topWindow(), window);
        // The first call closes the screen that the button led to, the second the activity behind
        // it.
        close();
        close();
    }
    openActivity(game, TimeCuts);
    // Here the way on belongs to a row and not to the window, so the button is chosen by the text
    // beside it.
    game.tapBeside("Research takes 20% less time", "btn_go");
    EXPECT_EQ(game.topWindow(), "BuildTechnologyWindow");
}

} // namespace
} // namespace ironshoal
