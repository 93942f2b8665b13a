/*
 * Plays the building, production, research and ranking windows through a driven game, and checks
 * the outcome on the screen and in the client's player data. The fixture logs a player in; a test
 * then opens a window directly, taps named controls and lets game time pass until the work is
 * done. A state that would take long to play for is set on the server through arrangeOnServer, and
 * the client knows of it once it is pushed. The guide tests start without the sample data and
 * follow the guide's pointer from one step to a later one.
 */
#include "app/connect/Port.h"
#include "app/data/building/Building.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "app/data/technology/TechnologyBox.h"
#include "command/GuideManager.h"
#include "command/windows/BuildWindows.h"
#include "engine/Button.h"
#include "engine/TextField.h"
#include "framework/Format.h"
#include "server/core/Deed.h"
#include "server/player/Assets.h"
#include "server/player/Status.h"
#include "support/ArmyStage.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

// The first two are sids, as getMachaCountBySid takes them; the other two are slots, as at() takes
// them. Mixing the two kinds would compile, since both are plain ints.
constexpr int GUN = 10001;
constexpr int BETTER_GUN = 10002;
constexpr int OIL_WELL = 19;
constexpr int EMPTY_SITE = 22;

// Logs in within the constructor, so a test body starts inside the running game. The lookups are
// static and go through the Player singleton, which lets lambdas without a capture, such as those
// given to waitUntil, call them.
class Buildings : public testing::Test {
protected:
    explicit Buildings(bool sample = true) : game({.sample = sample}) { game.login(); }

    static Player& player() { return Player::getInstance(); }
    // Asks for the slot afresh on each call. The result is empty for a slot without a building, so
    // a test must assert it before reading through it where the building may be missing.
    static Ref<Building> at(int slot) { return player().getBuildByIndex(slot); }
    static int mechas(int sid) { return player().island().getMachaCountBySid(sid); }

    // Jumps over the given time, then plays four more seconds so that the game can react to what
    // has come due. Work of exactly the given length is therefore over when this returns.
    void pass(double seconds) {
        game.skip(seconds);
        game.advance(4);
    }

    // Gives the row half a second to open, since the controls inside it are tapped right
    // afterwards.
    void unfold(int row = 0) {
        game.tap("btn_expand", row);
        game.advance(0.5);
    }

    std::string count() { return game.find<TextField>("field_count")->getString(); }

    Driver game;
};

// Starts without the sample data, so the player owns just what the guide has led to.
class FirstBuildings : public Buildings {
protected:
    FirstBuildings() : Buildings(false) {}

    /// Taps wherever the guide points, at a reader's pace.
    void follow(int from, StepGroup until) {
        // The step is written on the server, so the game has to restart and log in again to begin
        // the guide from it: the fixture's own login came before the change.
        arrangeOnServer(game, [from](server::Context& context) { server::setStatus(context, STATUS_GUIDE_ID, from); });
        game.restart();
        game.login();
        // Twenty taps are allowed, counted 0 to 19; a guide that is stuck fails on the check
        // before the next one. That assertion leaves this method but not the calling test, whose
        // own expectations still run.
        for (int taps = 0; !GuideManager::getInstance().check(until); ++taps) {
            ASSERT_LT(taps, 20);
            game.advance(3);
            game.tapAt(game.find("guide_target")->getWorldBox().center());
            game.settle();
        }
    }
};

TEST_F(Buildings, AMineIsBuiltByItselfAndPulledDown) {
    // Read before the tap, because the cost is taken as soon as the building starts and is
    // compared with the new building's own getConsume().
    const int metal = player().metail();
    display::showWindow(windows::BuildSourceChooseWindow, {EMPTY_SITE});
    unfold();
    game.tap("btn_build");
    EXPECT_EQ(game.topWindow(), "");
    ASSERT_TRUE(at(EMPTY_SITE));
    EXPECT_EQ(player().metail(), metal - at(EMPTY_SITE)->getConsume().getMetail());
    EXPECT_EQ(at(EMPTY_SITE)->alltime, at(EMPTY_SITE)->getTime());

    // Nothing is tapped while waiting: the mine must rise to level 1 by itself. The two seconds
    // beyond its build time leave room for the news to reach the client.
    game.waitUntil([] { return at(EMPTY_SITE)->level == 1; }, at(EMPTY_SITE)->alltime + 2);
    game.settle();
    EXPECT_TRUE(game.shows("Metal Mine has reached level 1"));

    display::showWindow(windows::BuildSourceWindow, {at(EMPTY_SITE)});
    game.tap("button_remove");
    game.tap("pop_confirm");
    EXPECT_FALSE(at(EMPTY_SITE));
    EXPECT_EQ(game.topWindow(), "");
}

// Four upgrades of one well: the first is cancelled, and the next three each add a level, by
// speeding up, by buying at once and by the free finish. Each part starts from the state that the
// one before it left, so their order matters.
TEST_F(Buildings, AnUpgradeIsCancelledSpedUpOrBought) {
    const int level = at(OIL_WELL)->level;
    const int metal = player().metail();
    display::showWindow(windows::BuildSourceWindow, {at(OIL_WELL)});
    game.tap("##1130");
    EXPECT_LT(player().metail(), metal);
    game.tap("##1128");
    game.tap("pop_confirm");
    // Cancelling gives back the whole price, so the metal is again what it was before the first
    // tap.
    EXPECT_EQ(player().metail(), metal);

    game.tap("##1130");
    // The cost is read while the upgrade runs but charged two taps later, when less time may be
    // left; hence the tolerance of one diamond below. Buying at once has no running time to
    // shorten, and is checked exactly.
    int expected = player().diamond() - at(OIL_WELL)->getSpeedupCost();
    game.tap("##1129");
    game.tap("pop_confirm");
    EXPECT_EQ(at(OIL_WELL)->level, level + 1);
    EXPECT_NEAR(player().diamond(), expected, 1);

    expected = player().diamond() - at(OIL_WELL)->getOneClickDimaondConsume();
    game.tap("##1082");
    game.tap("pop_confirm");
    EXPECT_EQ(player().diamond(), expected);

    game.tap("##1130");
    // Leaves slightly less than the free time. With 600 seconds to go and 300 free, 300 are
    // skipped and four more played, so 296 remain and the finish costs nothing, as the unchanged
    // diamonds confirm.
    pass(at(OIL_WELL)->getSurplustime() - player().getFreeBuildtime());
    game.tap("##1207");
    EXPECT_EQ(at(OIL_WELL)->level, level + 3);
    EXPECT_EQ(player().diamond(), expected);
}

TEST_F(Buildings, ABoughtQueueReplaysTheTapAndTheWorkOutlastsARestart) {
    // Enough resources are granted that the second upgrade can fail for want of a queue alone.
    arrangeOnServer(game, [](server::Context& context) {
        server::grant(context, {.resources = {0, 90'000'000, 90'000'000, 90'000'000}});
    });
    display::showWindow(windows::BuildSourceWindow, {at(OIL_WELL)});
    // Occupies a queue with the well, so that the tap in the centre's window has to ask about
    // buying another.
    game.tap("##1130");
    const int queues = player().getBuildCount();
    const int level = at(BUILD_INDEX_0)->level;
    display::showWindow(windows::BuildBaseWindow);
    game.tap("##1130");
    game.tap("pop_confirm");
    EXPECT_EQ(player().getBuildCount(), queues + 1);
    // The upgrade button is not tapped again: confirming the purchase must start the centre's
    // upgrade as well.
    game.waitUntil([] { return at(BUILD_INDEX_0)->isbuild(); });

    const int duration = at(BUILD_INDEX_0)->alltime;
    game.restart();
    game.login();
    EXPECT_TRUE(at(BUILD_INDEX_0)->isbuild());
    // The full duration is passed although some of it went by before the restart, so the upgrade
    // has surely ended by then.
    pass(duration);
    EXPECT_EQ(at(BUILD_INDEX_0)->level, level + 1);
}

// Three refusals of the same tap: one for which the client leads on to another window, one by the
// server, and one by the client once it knows of the shortage.
TEST_F(Buildings, WhatCannotBeBuiltSaysWhyAndChangesNothing) {
    display::showWindow(windows::BuildMachineWindow, {BUILD_INDEX_7});
    game.tap("##1130");
    EXPECT_TRUE(game.shows("No building can rise"));
    game.tap("pop_confirm");
    EXPECT_EQ(game.topWindow(), "BuildBaseWindow");

    display::showWindow(windows::BuildSourceWindow, {at(OIL_WELL)});
    // The server has spent what the client still believes it has.
    arrangeOnServer(game, [](server::Context& context) { context.state<server::Purse>().resources.metail = 0; });
    game.tap("##1130");
    EXPECT_TRUE(game.shows("##50021"));
    EXPECT_FALSE(at(OIL_WELL)->isbuild());

    // Now the client learns that the metal is gone, so the window marks one missing item and the
    // next tap is refused without asking the server.
    arrangeOnServer(game, server::pushResources);
    EXPECT_EQ(std::ranges::count_if(
                  game.findAll("BuildSourceWindow/mark"),
                  [](const auto& mark) { return mark->template sharedAs<Sprite>()->getImageName() == "icon_cha.png"; }),
              1);
    game.tap("##1130");
    EXPECT_TRUE(game.shows("##10011"));
    // Of the three upgrade taps, just the middle one was sent.
    EXPECT_EQ(game.server().sent({Port::BUILD, 2}).size(), 1U);
}

// Opens slot 7 and then slot 8, so a window that kept its first camp would put the job in the
// wrong one.
TEST_F(Buildings, MechasAreProducedInTheCampThatWasOpenedLast) {
    const int owned = mechas(GUN);
    display::showWindow(windows::BuildMachineWindow, {BUILD_INDEX_7, BuildMachineArguments::Produce});
    game.settle();
    display::showWindow(windows::BuildMachineWindow, {BUILD_INDEX_8});
    unfold();
    // An entry above the limit is cut to 100 rather than refused. After that 7 is typed and plus
    // makes it 8, the number that must arrive at the end.
    game.type("field_count", "250");
    EXPECT_EQ(count(), "100");
    game.type("field_count", "7");
    game.tap("btn_plus");
    // Read before the order is placed, because the window then moves on to the list of jobs.
    const std::string time = game.textOf("label_time");
    game.tap("btn_product");
    game.waitFor("MachineBuildingComponent");
    const auto job = at(BUILD_INDEX_8)->getProducting();
    ASSERT_TRUE(job);
    EXPECT_EQ(time, timeFormat(job->alltime));
    pass(job->alltime);
    EXPECT_EQ(mechas(GUN), owned + 8);
    EXPECT_TRUE(game.has("no_jobs"));
}

TEST_F(Buildings, ARefitUsesUpTheLowerMechasQueuedOrAtOnce) {
    // Pays away whatever the player holds and grants 15, so the counts below do not depend on the
    // sample: 3 are queued, which leaves 12, and those 12 are refitted at once.
    arrangeOnServer(game, [](server::Context& context) {
        server::pay(context, {.mechas = {{GUN, mechas(GUN)}}});
        server::grant(context, {.mechas = {{GUN, 15}}});
    });
    const int owned = mechas(BETTER_GUN);
    display::showWindow(windows::BuildRemouldWindow, {BuildRemouldArguments::Remould});
    unfold();
    game.type("field_count", "3");
    game.tap("btn_product");
    // The lower mechas are taken when the job is queued, not when it begins.
    EXPECT_EQ(mechas(GUN), 12);

    game.tap("button_page_2");
    game.advance(0.5);
    unfold();
    game.tap("btn_quickproduct");
    const int expected = player().diamond() - std::stoi(game.textOf("consume_diamond_label"));
    game.tap("confirm_button");
    EXPECT_FALSE(game.has("MUIAlter"));
    EXPECT_EQ(player().diamond(), expected);
    EXPECT_EQ(mechas(GUN), 0);
    EXPECT_EQ(mechas(BETTER_GUN), owned + 12);

    // Deleting the sample's own job lets ours begin.
    game.tap("button_page_3");
    game.tap("btn_delete", 0);
    game.tap("pop_confirm");
    pass(at(BUILD_INDEX_9)->getProducting()->alltime);
    EXPECT_EQ(mechas(BETTER_GUN), owned + 15);
}

// The question is left open until its job has run out, and is confirmed after that. One job must
// remain, which shows that the answer did not fall on the job that moved up.
TEST_F(Buildings, AQuestionAboutAJobThatHasEndedSparesTheNext) {
    display::showWindow(windows::BuildMachineWindow, {BUILD_INDEX_7, BuildMachineArguments::InProduction});
    game.tap("btn_delete", 0);
    pass(at(BUILD_INDEX_7)->getProducting()->getSurplustime());
    game.tap("pop_confirm");
    EXPECT_EQ(at(BUILD_INDEX_7)->getProductBox().getlength(), 1);

    game.tap("btn_delete");
    game.tap("pop_confirm");
    EXPECT_TRUE(at(BUILD_INDEX_7)->getProductBox().isEmpty());
}

TEST_F(Buildings, AnItemIsMadeAndUsed) {
    constexpr int METAL_BOOST = 1;
    const int owned = player().bundle().getPropCount(METAL_BOOST);
    display::showWindow(windows::MISOWindow);
    game.tap("btn_go", 0);
    game.tap("button_page_2");
    unfold();
    game.tap("btn_product");
    pass(24 * 60 * 60);
    EXPECT_EQ(player().bundle().getPropCount(METAL_BOOST), owned + 1);

    display::showWindow(windows::BaseStatusWindow);
    unfold();
    // The boost's text must be missing before the item is used, or finding it afterwards would
    // prove nothing.
    EXPECT_FALSE(game.shows("50%  0"));
    game.tap("build_button", 0);
    EXPECT_EQ(player().bundle().getPropCount(METAL_BOOST), owned);
    EXPECT_TRUE(game.shows("50%  0"));
}

TEST_F(Buildings, AResearchIsFinishedAndTheQueueHasItsLimit) {
    display::showWindow(windows::BuildTechnologyWindow, {BuildTechnologyArguments::Research});
    // The object is kept and read again after each step, so its level and time follow the
    // research. The time for the next level has to be read before that level is started.
    const auto technology = player().technologyBox().getTechnology(at(BUILD_INDEX_2)->getProducting()->sid);
    const int level = technology->level;
    game.tap("btn_speedup", 0);
    game.tap("pop_confirm");
    EXPECT_EQ(technology->level, level + 1);

    const int time = technology->getTime();
    game.tap("btn_levelup", 0);
    EXPECT_EQ(at(BUILD_INDEX_2)->getProductBox().getProductlist().back()->alltime, time);
    // Together with the tap above, this makes as many taps as the queue has places. For a maximum
    // of 5 the loop runs from 3 down to 0, four taps, and the message must show after the last.
    for (int free = player().getMaxProductCount() - 2; free >= 0; --free) {
        game.tap("btn_levelup", 0);
    }
    EXPECT_TRUE(game.shows("The research queue is full"));
}

TEST_F(Buildings, AutoBuildTakesTheHeldItemAndFillsTheQueues) {
    constexpr int AUTO_BUILD_ITEM = 93;
    display::showWindow(windows::BaseStatusWindow, {BaseStatusArguments::BuildStatus});
    game.settle();
    // Granted while the window is already open, which must then use the item instead of charging
    // diamonds.
    arrangeOnServer(game, [](server::Context& context) { server::grant(context, {.items = {{AUTO_BUILD_ITEM, 1}}}); });
    const int diamonds = player().diamond();
    game.tap("build_button");
    EXPECT_EQ(player().diamond(), diamonds);
    EXPECT_EQ(game.textOf("switch_label"), "Off");
    game.tap("switch_button");
    EXPECT_EQ(game.textOf("switch_label"), "On");
    pass(4 * 60 * 60);
    EXPECT_EQ(player().island().getBuildBox().getOnbuildLength(), player().getBuildCount());
}

TEST_F(Buildings, TheCostTableEndsUnderItsLastRowOnATallScreen) {
    display::showWindow(windows::BuildBaseWindow);
    game.settle();
    const auto rows = game.find("ProductCostView/rows");
    ASSERT_FALSE(rows->getChildren().empty());
    // Starts at the full height and sinks to the lowest row's y, as y grows upwards. The columns
    // should end 6 below that row: with the rows' node at 40 and the lowest row at 100, a column
    // starts at 134.
    float lowest = rows->getSize().h;
    for (const auto& row : rows->getChildren()) {
        EXPECT_LE(row->getSize().h, 72) << "a row keeps its height rather than stretch";
        lowest = std::min(lowest, row->getPosition().y);
    }
    for (const auto& column : game.findAll("ProductCostView/column")) {
        const Rect box = column->getBoundingBox();
        EXPECT_NEAR(box.y, rows->getPosition().y + lowest - 6, 1);
        // Its heading stays inside it.
        EXPECT_LE(column->getChildren().front()->getBoundingBox().top(), box.h);
    }
}

TEST_F(Buildings, TheDaysBestBuyerGetsTheSpecialBuff) {
    arrangeOnServer(game, [](server::Context& context) { context.announce({server::DeedKind::Recharged, 1, 5000}); });
    display::showWindow(windows::BuffShowWindow);
    game.tap("btn_rank");
    EXPECT_EQ(game.textOf("own"), "Your place: 1 5,000 diamonds");
    // A whole day is passed, so the end of the ranking's day lies within it whatever the hour at
    // the start.
    pass(24 * 60 * 60);
    EXPECT_TRUE(game.shows("Battle Spirit III"));
}

TEST_F(Buildings, TheChargeRankingCountsWholeDiamonds) {
    display::showWindow(windows::BuffShowWindow);
    game.tap("btn_rank");
    for (const char* strip : {"own", "rank_1", "rank_2", "rank_3"}) {
        // The expression has to match the whole text, so a decimal point or a sign would fail it.
        EXPECT_THAT(game.textOf(std::string(strip) + "/label_cash"), testing::MatchesRegex("[0-9,]+ diamonds"))
            << strip;
    }
    EXPECT_EQ(game.textOf("own"), "You are not ranked yet 0 diamonds");
}

TEST_F(Buildings, TheCountSliderKeepsToItsBounds) {
    display::showWindow(windows::BuildMachineWindow, {BUILD_INDEX_8, BuildMachineArguments::Produce});
    unfold();
    game.tap("btn_minus");
    EXPECT_EQ(count(), "1");
    const Vec2 plus = game.find("btn_plus")->getWorldBox().center();
    // A drag from a point to itself is a press held for 0.8 seconds: the button repeats, and the
    // count climbs from 1 to about 31.
    game.drag(plus, plus, 0.8);
    EXPECT_NEAR(std::stoi(count()), 31, 3);

    arrangeOnServer(
        game, [](server::Context& context) { server::pay(context, {.resources = {.metail = player().metail()}}); });
    game.drag("RichSlider", {-150, 0});
    // With no metal left the count falls to 0, below the usual minimum of 1, and the production
    // button must then send nothing.
    EXPECT_EQ(count(), "0");
    game.tap("btn_product");
    EXPECT_TRUE(game.server().sent({Port::BUILD, 7}).empty());
}

TEST_F(FirstBuildings, TheGuideLeadsThroughTheCamp) {
    follow(1001, GuideSteps::CAMPAIGN);
    // The request that the production button sends, made once: the guide neither skips the order
    // nor repeats it.
    EXPECT_EQ(game.server().sent({Port::BUILD, 7}).size(), 1U);
}

TEST_F(FirstBuildings, TheGuideLeadsThroughTheThreeFields) {
    follow(1301, GuideSteps::TASKS);
    EXPECT_EQ(player().island().getBuildBox().getSourceBuilding().size(), 3U);
}

TEST_F(FirstBuildings, TheGuideLeadsToItsBoost) {
    // Granted before follow() restarts the game; the item is kept on the server and is there again
    // after the new login.
    arrangeOnServer(game, [](server::Context& context) { server::grant(context, {.items = {{GUIDE_BOOST_ITEM, 1}}}); });
    const int owned = player().bundle().getPropCount(GUIDE_BOOST_ITEM);
    follow(GuideSteps::RESOURCES, GuideSteps::FAREWELL);
    EXPECT_EQ(player().bundle().getPropCount(GUIDE_BOOST_ITEM), owned - 1);
}

} // namespace

} // namespace ironshoal
