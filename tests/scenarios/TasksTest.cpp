/*
 * These scenarios play the task window as a player would: a Driver logs in, taps named controls,
 * and the checks read labels, exclamation marks and the client's Player data. Where progress would
 * take long to play for, arrangeOnServer writes it into server state and announces a deed, and the
 * reward is then claimed on screen. Item and currency counts are read just before a claim, so the
 * checks measure what the claim paid and do not depend on the account's starting amounts.
 */
#include "app/data/achievement/achievementContainer.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/task/taskContainer.h"
#include "command/GuideManager.h"
#include "command/windows/ActivityWindows.h"
#include "server/army/Campaign.h"
#include "server/buildings/Buildings.h"
#include "support/ShopStage.h"
#include "uiscript/control/exclamationExtend.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

using server::DeedKind;

// Dereferences what find returns, so the target has to be on the screen at the time of the call.
bool isMarked(const Driver& game, std::string_view target) {
    return exclamationExtend::getExclamationStatus(*game.find(target));
}

void closePopup(Driver& game) {
    game.tap("MUIAlter");
}

// The stars go in before the deed is announced, so whatever reacts to the announcement already
// finds the battle won.
void winFirstBattle(server::Context& context) {
    context.state<server::Campaign>().stars[context.tables().battle_config.begin()->sid] = 3;
    context.announce({DeedKind::WonBattle});
}

TEST(Tasks, AMainTaskLeadsToItsScreenAndIsFollowedByTheNext) {
    Driver game;
    game.login();
    game.tap("main_mission_green_btn");
    game.tapBeside("Chapter 1: win battle 1", "btngo");
    game.tap("battle1");
    game.tap("btn_maxFighting");
    game.tap("btn_sure");
    game.waitFor("fighterVictoryView", 60);
    game.tap("btn_go");
    // Several windows can lie on top of each other here. Prefixing the top window's name picks its
    // own btn_close, and the loop ends once no window is left.
    while (!game.topWindow().empty()) {
        game.tap(game.topWindow() + "/btn_close");
    }

    game.tap("main_mission_green_btn");
    EXPECT_TRUE(isMarked(game, "button_page_1"));
    const int medals = Player::getInstance().bundle().getPropCount(ITEM_SKILL_MEDAL);
    game.tapBeside("Chapter 1: win battle 1", "btnreceive");
    EXPECT_EQ(Player::getInstance().bundle().getPropCount(ITEM_SKILL_MEDAL), medals + 1);
    EXPECT_TRUE(game.has("MUIAlter"));
    // The claimed task leaves the list and its successor takes its place. That successor is battle
    // 3, not battle 2.
    EXPECT_FALSE(game.has("Chapter 1: win battle 1"));
    EXPECT_TRUE(game.has("Chapter 1: win battle 3"));
}

TEST(Tasks, TheGuideClaimsItsTwoTasksAndLeavesByTheCloseButton) {
    Driver game;
    game.login();
    arrangeOnServer(game, [](server::Context& context) {
        // The two tasks the guide claims need different progress: a level in BUILD_INDEX_7 and a
        // won battle. Both are arranged in one go, before the guide step is set.
        context.state<server::Buildings>().bySlot.at(BUILD_INDEX_7).level = 1;
        winFirstBattle(context);
    });
    auto& guide = GuideManager::getInstance();
    // Jumps straight to the step under test. It is set before the window opens, so the window
    // comes up with the guide already at 1602.
    guide.setCurrentStep(1602);
    display::showWindow(windows::taskMainWindow);
    // The guide leads to task 368 first and then to task 1. A claimed task is gone from the
    // container, which is how the loop tells that guide_target sat on the right button.
    for (const int task : {368, 1}) {
        game.tap("guide_target");
        EXPECT_FALSE(Player::getInstance().taskContainer().getTaskBysid(task));
        closePopup(game);
    }
    // With both tasks claimed, guide_target has moved to the close button, and pressing it brings
    // the guide to 1801.
    game.tap("guide_target");
    EXPECT_TRUE(guide.check(1801));
}

TEST(Tasks, TwoDailyTasksEarnTheirStarAward) {
    Driver game({.sample = true});
    game.login();
    game.tap("main_mission_green_btn");
    game.tap("button_page_2");
    game.waitFor("second_3");
    EXPECT_FALSE(isMarked(game, "second_3"));
    arrangeOnServer(game, [](server::Context& context) {
        // Four deeds finish just two tasks, as the two btnreceive taps below bear out. They are
        // announced while the page is open, so the mark on second_3 has to appear without the
        // window being reopened.
        for (const auto deed : {DeedKind::Donated, DeedKind::Donated, DeedKind::Donated, DeedKind::SignedForAlliance}) {
            context.announce({deed});
        }
    });
    EXPECT_TRUE(isMarked(game, "second_3"));

    const int medals = Player::getInstance().bundle().getPropCount(ITEM_SKILL_MEDAL);
    game.tap("second_3");
    // The order matters: the first two taps claim the tasks, whose stars make up the 2/2 that the
    // award behind btn_Complete asks for. The three claims together pay 1 + 2 + 3 = 6 medals.
    for (const char* button : {"btnreceive", "btnreceive", "btn_Complete"}) {
        game.tap(button);
        closePopup(game);
    }
    EXPECT_EQ(Player::getInstance().bundle().getPropCount(ITEM_SKILL_MEDAL), medals + 1 + 2 + 3);
    EXPECT_EQ(game.textOf("star/label_progress"), "2/2");
    EXPECT_FALSE(game.has("btn_Complete") || isMarked(game, "second_3"));
}

TEST(Tasks, ADailyTaskIsFollowedToItsScreenDoneThereAndClaimed) {
    Driver game({.sample = true});
    game.login();
    auto& player = Player::getInstance();
    game.tap("main_mission_green_btn");
    game.tap("button_page_2");
    game.tapBeside("Search for treasure", "btngo");
    EXPECT_EQ(game.topWindow(), "DailyAwardWindows");
    game.tap("button_page_1");
    const int coins = player.bundle().getPropCount(ITEM_LUCKY_COIN);
    game.tap("treasure_4");
    EXPECT_EQ(player.bundle().getPropCount(ITEM_LUCKY_COIN), coins - 1);
    game.tap("pop_confirm");
    // The task window still lies underneath, so the path names the window whose close button is
    // meant.
    game.tap("DailyAwardWindows/btn_close");

    EXPECT_EQ(game.topWindow(), "taskMainWindow");
    // Read after the treasure search, so nothing the search itself paid can count towards the
    // 20,000.
    const auto uranium = player.ura();
    game.tapBeside("Search for treasure", "btnreceive");
    closePopup(game);
    EXPECT_EQ(player.ura(), uranium + 20'000);
    EXPECT_TRUE(game.shows("Progress: Done"));
    EXPECT_EQ(game.textOf("star/label_progress"), "1/4");
}

TEST(Tasks, AnAchievementMovesOnOneStageWithEachClaim) {
    Driver game;
    game.login();
    arrangeOnServer(game, [](server::Context& context) {
        // Writes an entry for every battle, with one star up to chapter 3 and zero beyond, so
        // stars the account already had further on cannot change the outcome. One announcement
        // after the loop is enough.
        for (const BattleRow& battle : context.tables().battle_config) {
            context.state<server::Campaign>().stars[battle.sid] = battle.cid <= 3 ? 1 : 0;
        }
        context.announce({DeedKind::WonBattle});
    });
    const int diamonds = Player::getInstance().diamond();
    game.tap("main_mission_green_btn");
    game.tap("button_page_3");
    game.tap("second_2");
    // Claiming chapter 1 turns the same achievement into chapter 3, which is already earned and
    // can be claimed at once. The next stage, chapter 5, is not, so both marks go out after 4 + 8
    // = 12 diamonds.
    game.tapBeside("Clear chapter 1", "btnreceive");
    game.tapBeside("Clear chapter 3", "btnreceive");
    EXPECT_TRUE(game.has("Clear chapter 5"));
    EXPECT_EQ(Player::getInstance().diamond(), diamonds + 4 + 8);
    EXPECT_FALSE(isMarked(game, "second_2") || isMarked(game, "button_page_3"));
}

TEST(Tasks, AnAchievementsNameWritesItsGoalAsTheProgressBesideItDoes) {
    // Large goals are shortened to 100m in both editions, while 6,000 is written out. French
    // separates its thousands with U+202F, a narrow no-break space, so an ordinary space in the
    // text would fail the comparison.
    for (const auto& [edition, metal, mechas] :
         {std::tuple{Edition::English, "Haul home 100m metal", "Build 6,000 mechas"},
          {Edition::French, "Rapporter 100m de métal", "Produire 6\u202f000 méchas"}}) {
        SCOPED_TRACE(editionCode(edition));
        Driver game({.edition = edition, .sample = true});
        game.login();
        game.tap("main_mission_green_btn");
        game.tap("button_page_3");
        EXPECT_TRUE(game.shows(metal));
        EXPECT_TRUE(game.shows("/100m"));
        game.tap("second_2");
        const auto& achievements = Player::getInstance().achievement().list;
        const auto built = std::ranges::find(achievements, 12, &achievementInfo::sid);
        // Stops the test here if the achievement is missing, since the lines below dereference the
        // iterator.
        ASSERT_NE(built, achievements.end());
        (*built)->setIndex(3);
        // The stage was set by hand on the client's own object, so the name for the 6,000 goal can
        // be checked without the account having reached it.
        EXPECT_EQ(display::trans((*built)->row.name, (*built)->getNamevalue()), mechas);
    }
}

} // namespace
} // namespace ironshoal
