/*
 * Keeps a game open across the turn of a day and checks that what is counted by the day starts
 * again without a new login. A test logs in shortly before the turn, uses up or claims something,
 * crosses the turn frame by frame and then looks at the same thing once more. Most of the turns
 * are at midnight; the arena's award has its own at 22:00. The check before the turn matters as
 * much as the one after it, since it shows that the claim was really used up.
 */
#include "app/config/GameTables.h"
#include "app/data/ServerTimer.h"
#include "app/data/award/OnlineAwardBox.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/team/teamBox.h"
#include "command/windows/CombatWindows.h"
#include "command/windows/SocialWindows.h"
#include "engine/Button.h"
#include "framework/Format.h"
#include "server/alliance/Alliance.h"
#include "server/buffs/Buffs.h"
#include "server/core/Deed.h"
#include "server/player/Assets.h"
#include "server/player/Status.h"
#include "support/ActivityPlay.h"
#include "support/AllianceStage.h"
#include "uiscript/control/exclamationExtend.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

/// The test's clock begins at 10:00 UTC, where the stand-in's days begin at midnight and the arena's at 22:00.
constexpr double UNTIL_MIDNIGHT = 14 * 3600;
constexpr double UNTIL_ARENA_DAY = 12 * 3600;

/// A player who logs in shortly before the day turns and keeps the game open across it.
class DayChange : public testing::Test {
protected:
    // The seconds between the login and the turn. What a test does before crossTheTurn() has to
    // fit into them, or the day would turn in the middle of it.
    static constexpr double LEAD = 40;

    static Player& player() { return Player::getInstance(); }

    // Has to come before anything else that moves the clock, because the turn is reckoned from the
    // clock's starting time. For midnight, 50,400 seconds away, 50,360 are skipped and the login
    // is at 23:59:20.
    void loginBefore(double turn) {
        game.skip(turn - LEAD);
        game.login();
        turn_ = ManualClock::DEFAULT_START + static_cast<Timestamp>(turn);
    }

    /// Plays the frames on to a few seconds past the turn, as the game stays open.
    void crossTheTurn() {
        // Five seconds past the turn leave room for the news of the new day. The frames are played
        // rather than skipped, and the limit of 80 seconds is twice the lead.
        game.waitUntil([&] { return ServerTimer::getInstance().time() >= turn_ + 5; }, 2 * LEAD);
        game.settle();
    }

    // A copy as it stood at the time of the call; later sign-ins do not show in it.
    server::Alliance onServer() {
        server::Alliance seen;
        arrangeOnServer(game, [&](server::Context& context) { seen = server::ownAlliance(context); });
        return seen;
    }

    /// Opens the donation of the first science, donates with resources `times` times, and tells the count shown.
    std::string donate(int times) {
        display::showWindow(windows::teamScienceWindow);
        game.tap("btn_fold");
        game.advance(0.5);
        game.tap("btn_donate");
        for (int donation = 0; donation < times; ++donation) {
            game.tap("panel_resource/btn_donation");
        }
        const std::string count = game.textOf("teamDonationTipView/label_count");
        game.tap("teamDonationTipView/btn_close");
        game.tap(game.topWindow() + "/btn_close");
        return count;
    }

    // A button that is shown but cannot be used is found as well, so it is the touch state that
    // counts.
    bool offers(std::string_view button) const { return game.find<Button>(button)->isTouchEnabled(); }

    /// The alliance's sign-ins today, as the sign-in window counts them.
    int shownTotal() const {
        const std::string line = game.textOf("label_count");
        // Takes the number after the last space, so a line ending in " 95" gives 95.
        return std::stoi(line.substr(line.rfind(' ') + 1));
    }

    /// The claim button of a row of the sign-in window, hidden or not.
    bool offersMilestone(int row) const {
        return game.findAll("TeamSignAwardItem").at(row)->getChild<Button>("btn_claim")->isTouchEnabled();
    }

    Driver game{{.sample = true}};

private:
    Timestamp turn_ = 0;
};

TEST_F(DayChange, TheAlliancesCountsOpenOnTheNewDay) {
    loginBefore(UNTIL_MIDNIGHT);
    EXPECT_EQ(donate(2), "2/6");
    arrangeOnServer(game, [](server::Context& context) {
        // One sign-in short of 95: the player's own makes up the difference, which is above the
        // last milestone at 90. The award counts as not yet taken, so the first row can be
        // claimed.
        server::ownAlliance(context).daily = {{server::SIGN_INS, 94}, {server::SIGN_AWARD_TAKEN, 0}};
    });
    display::showWindow(windows::TeamSignWindow);
    game.tap("confirmBtn");
    game.tap("btn_claim", 0);
    EXPECT_EQ(player().team().getDailyStates(ALLIANCE_DAILYSTATES_SIGN_TIMES), 95);
    EXPECT_TRUE(offersMilestone(3));
    game.tap("btn_close");

    crossTheTurn();
    const int today = onServer().today(server::SIGN_INS);
    // Keeps the two upper milestones out of reach, so that the loop below also sees rows that are
    // not offered. With 20 sign-ins, for example, rows 0 and 1 are open and rows 2 and 3 closed.
    ASSERT_LT(today, 40) << "only the computer-run members have signed in yet";
    display::showWindow(windows::TeamSignWindow);
    EXPECT_EQ(shownTotal(), today);
    for (const auto& [row, limit] : {std::pair{0, 5}, {1, 15}, {2, 40}, {3, 90}}) {
        EXPECT_EQ(offersMilestone(row), today >= limit) << "milestone " << row + 1;
    }
    EXPECT_FALSE(game.shows("##2305")) << "yesterday's claim is over";
    game.tap("btn_claim", 0);
    EXPECT_EQ(player().getDailyStatus(DAILY_ALLIANCE_SIGN_AWARD), 1) << "the computer-run members earned it again";

    const int diamonds = player().diamond();
    game.tap("confirmBtn");
    EXPECT_FALSE(game.has("pop_confirm")) << "the first sign-in of a day is free";
    EXPECT_EQ(player().diamond(), diamonds);
    EXPECT_EQ(shownTotal(), today + 1);
    game.tap("btn_close");
    // Two donations were made yesterday, and none may be left in the count.
    EXPECT_EQ(donate(0), "0/6");
}

TEST_F(DayChange, TheLastOnlineAwardOfADayComesBackOnTheNext) {
    loginBefore(UNTIL_MIDNIGHT);
    const auto& box = OnlineAwardBox::getInstance();
    arrangeOnServer(game, [](server::Context& context) {
        // Leaves a single award for the day and sets its waiting time a whole day back, so that it
        // can be claimed at once.
        setStatus(context, DAILY_SECRETAWARD_COUNT, std::ranges::distance(gameTables().onlieaward_config) - 1);
        setStatus(context, DAILY_SECRETAWARD_TIME, context.now() - SECONDS_PER_DAY);
    });
    // The box is set up again by hand, because the statuses it works from were changed after the
    // login.
    OnlineAwardBox::getInstance().init();
    game.advance(2);
    game.tap("main_left_secretaward");
    game.tap("btn_claim");
    ASSERT_TRUE(box.overflag);
    EXPECT_FALSE(game.has("main_left_secretaward"));

    crossTheTurn();
    EXPECT_FALSE(box.overflag);
    EXPECT_EQ(box.count, 0);
    const auto& column = game.find("main_left_secretaward")->getParent()->getChildren();
    // The position among the column's children. A name that is missing gives the number of
    // children, so a lost reminder could not pass as the earlier one.
    const auto place = [&](std::string_view name) {
        return std::ranges::find(column, name, &Node::getName) - column.begin();
    };
    EXPECT_LT(place("main_left_secretaward"), place("main_notice_attick")) << "back in its place";
    game.tap("main_left_secretaward");
    EXPECT_FALSE(offers("btn_claim")) << "the first award of the day is still to be waited for";
}

TEST_F(DayChange, TheSignInAndTheMonthlyCardCallAgain) {
    loginBefore(UNTIL_MIDNIGHT);
    const auto reminds = [&] { return exclamationExtend::getExclamationStatus(*game.find("main_dailysign_btn")); };
    arrangeOnServer(game, [](server::Context& context) { startBuff(context, BUFF_VIP_MONTH, 30 * SECONDS_PER_DAY); });
    const auto takeTheDay = [&] {
        game.tap("main_dailysign_btn");
        // The player may have signed in today already, in which case there is nothing to sign and
        // just the card's diamonds are taken.
        if (player().getDailyStatus(DAILY_IS_SIGNED) == 0) {
            game.tap("btn_sign");
            game.tap("pop_confirm");
        }
        // Read after the sign-in, so that the 100 diamonds are the card's alone.
        const int diamonds = player().diamond();
        game.tap("btn_cofirm");
        EXPECT_EQ(player().diamond(), diamonds + 100);
        game.tap(game.topWindow() + "/btn_close");
    };
    takeTheDay();
    // Lucky coins to spend would keep the reminder up.
    arrangeOnServer(game, [](server::Context& context) {
        pay(context, {.items = {{ITEM_LUCKY_COIN, player().bundle().getPropCount(ITEM_LUCKY_COIN)}}});
    });
    // The reminder has to be off before the turn, or seeing it afterwards would say nothing about
    // the new day.
    ASSERT_FALSE(reminds());

    crossTheTurn();
    EXPECT_TRUE(reminds());
    takeTheDay();
}

TEST_F(DayChange, TheOpenDailyTasksStartAgain) {
    loginBefore(UNTIL_MIDNIGHT);
    game.tap("main_mission_green_btn");
    game.tap("button_page_2");
    game.tap("second_3");
    // The deeds are announced on the server as if they had been done, while the task window stays
    // open. It is not reopened after the turn either, and has to refresh by itself.
    arrangeOnServer(game, [](server::Context& context) {
        for (const auto deed : {server::DeedKind::Donated, server::DeedKind::Donated, server::DeedKind::Donated,
                                server::DeedKind::SignedForAlliance}) {
            context.announce({deed});
        }
    });
    game.tap("btnreceive");
    game.tap("MUIAlter");
    EXPECT_EQ(game.textOf("star/label_progress"), "1/2");

    crossTheTurn();
    EXPECT_EQ(game.textOf("star/label_progress"), "0/2");
    EXPECT_FALSE(game.has("btnreceive"));
}

TEST_F(DayChange, TheHonourMedalsComeAgainAtMidnight) {
    loginBefore(UNTIL_MIDNIGHT);
    // Claims the medals if they are offered and tells whether they were. Calling it therefore uses
    // up the day's claim.
    const auto claimable = [&] {
        display::showWindow(windows::HonorWindow, {HonorArguments::Ranking});
        game.waitFor("HonourRankItem");
        const bool offered = offers("btn_claim");
        if (offered) {
            game.tap("btn_claim");
            game.tap("pop_confirm");
        }
        game.tap(game.topWindow() + "/btn_close");
        return offered;
    };
    // The answer is ignored, since the sample may have claimed already. Either way the claim is
    // spent afterwards, and the next call must find none.
    claimable();
    EXPECT_FALSE(claimable());

    crossTheTurn();
    const int medals = player().bundle().getPropCount(ITEM_HONOUR_MEDAL);
    EXPECT_TRUE(claimable());
    EXPECT_GT(player().bundle().getPropCount(ITEM_HONOUR_MEDAL), medals);
}

TEST_F(DayChange, EachSignInActivityOffersItsNextDay) {
    loginBefore(UNTIL_MIDNIGHT);
    const auto signIn = [&](ActivityName cycle) {
        openActivity(game, cycle);
        game.tap("btn_claim");
        game.tap("pop_confirm");
        game.tap(game.topWindow() + "/btn_close");
    };
    for (const ActivityName cycle : {ActivityName::SignIn, ActivityName::VipSignIn}) {
        signIn(cycle);
    }
    const int signs = player().getStatus(STATUS_GENERAL_SIGN_TIMES);

    crossTheTurn();
    for (const ActivityName cycle : {ActivityName::SignIn, ActivityName::VipSignIn}) {
        signIn(cycle);
    }
    // Two activities were signed in again, but this count rises by one: it does not count both of
    // them.
    EXPECT_EQ(player().getStatus(STATUS_GENERAL_SIGN_TIMES), signs + 1);
    EXPECT_EQ(player().getDailyStatus(DAILY_VIP_SIGN_OVER), 1);
}

TEST_F(DayChange, TheArenasFightsComeBackAtMidnight) {
    loginBefore(UNTIL_MIDNIGHT);
    arrangeOnServer(game, [](server::Context& context) {
        // All 12 fights are used up, with today's date beside them, so the attack button is closed
        // until midnight.
        setStatus(context, DAILY_JJC_FIGHT_TIMES, 12);
        setStatus(context, DAILY_JJC_FIGHT_DATE, context.now());
    });
    display::showWindow(windows::PvpWindow, {});
    game.settle();
    EXPECT_TRUE(game.shows("12/12"));
    EXPECT_FALSE(offers("btn_attack"));
    game.tap(game.topWindow() + "/btn_close");

    crossTheTurn();
    display::showWindow(windows::PvpWindow, {});
    game.settle();
    EXPECT_TRUE(game.shows("0/12"));
    game.tap("btn_attack");
    // The new fight is counted from zero, not added to yesterday's 12.
    EXPECT_EQ(player().getDailyStatus(DAILY_JJC_FIGHT_TIMES), 1);
}

TEST_F(DayChange, TheArenaAwardIsOfferedAgainAtTenAtNight) {
    // The login is at 21:59:20, so the award comes back on the same calendar day on which it was
    // claimed.
    loginBefore(UNTIL_ARENA_DAY);
    display::showWindow(windows::PvpWindow, {});
    game.settle();
    game.tap("btn_awardget");
    game.tap("pop_confirm");
    EXPECT_FALSE(offers("btn_awardget"));
    game.tap(game.topWindow() + "/btn_close");

    crossTheTurn();
    display::showWindow(windows::PvpWindow, {});
    game.settle();
    // Stops here if the award is not offered, as the count below would then be about a tap that
    // did nothing.
    ASSERT_TRUE(offers("btn_awardget"));
    const int owned = player().bundle().getPropCount(203);
    game.tap("btn_awardget");
    EXPECT_EQ(player().bundle().getPropCount(203), owned + 1);
}

} // namespace
} // namespace ironshoal
