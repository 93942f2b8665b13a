/*
 * Plays alliance and honour scenarios by tapping widgets through a Driver, then compares three
 * views of the outcome: the text on screen, the client's Player singleton and the server's own
 * records. The tests build their own Driver on the sample data and log in first, either as an
 * outsider without an alliance or as the sample's commander. Where taps can't produce a starting
 * state, arrangeOnServer runs a callback on the server's store, and onServer copies the player's
 * alliance back out. Tap order matters, since a tap acts on whatever the earlier ones left open.
 */
#include "app/data/activity/ActivityBox.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/team/teamBox.h"
#include "engine/Button.h"
#include "engine/Sprite.h"
#include "framework/Language.h"
#include "server/player/Directory.h"
#include "support/AllianceStage.h"

#include <gtest/gtest.h>

#include <set>

namespace ironshoal {
namespace {

// Copies the alliance out while the server's context is at hand, so the result is a snapshot. A
// value kept as "before" doesn't follow later changes, and a test has to call again to see them.
server::Alliance onServer(Driver& game) {
    server::Alliance seen;
    arrangeOnServer(game, [&](server::Context& context) { seen = server::ownAlliance(context); });
    return seen;
}

// An empty name from topWindow() means that no window is open. Scenarios wait for it before they
// touch the base behind the windows or judge what a closing window has left.
void waitForWindowsToClose(Driver& game) {
    game.waitUntil([&] { return game.topWindow().empty(); });
}

// Two taps on ##2264 bring the list to 24 rows and use the button up. The application is then made
// twice, once withdrawn and once left standing, so that acceptance is shown to depend on a
// standing application.
TEST(Alliance, AnOutsiderPagesAppliesIsAcceptedAndLeaves) {
    Driver game({.sample = true});
    loginAsOutsider(game);
    display::showWindow(windows::teamJoinWindow);
    game.tap("##2264");
    game.tap("##2264");
    EXPECT_EQ(game.findAll("teamJoinListItem").size(), 24U);
    EXPECT_FALSE(game.has("##2264"));

    game.tap("btn_find");
    // A lower-case fragment has to find "Red Reef", so the search ignores case and matches part of
    // a name. The taps that follow name no row, hence the ASSERT that exactly one is left.
    game.type("input_name", "red r");
    game.tap("pop_confirm");
    ASSERT_EQ(game.findAll("teamJoinListItem").size(), 1U);
    game.tap("##2265");
    // ##2270 takes the application back. After the same advance of 25 that later brings
    // acceptance, the player must still be without an alliance.
    game.tap("##2270");
    game.advance(25);
    EXPECT_FALSE(Player::getInstance().isTeam());
    game.tap("##2265");
    game.advance(25);
    EXPECT_EQ(Player::getInstance().teamName(), "Red Reef");

    game.tap("btn_close");
    waitForWindowsToClose(game);
    game.tap("btn_dismiss");
    game.tap("building_" + std::to_string(BUILD_INDEX_6));
    game.waitFor("btn_out");
    // The leader's test below uses btn_edit in this window; a newly accepted member must not be
    // offered it.
    EXPECT_FALSE(game.has("btn_edit"));
    game.tap("btn_out");
    game.tap("pop_confirm");
    waitForWindowsToClose(game);
    EXPECT_FALSE(Player::getInstance().isTeam());
}

/// What a leader may do while the player has the list open.
int changeJoinMode(Driver& game, std::string_view name, server::JoinMode mode) {
    // Stays 0 when no alliance bears the name. The comparison is exact, capitals included, unlike
    // the search box, which is why the callers spell the name differently for the two.
    int changed = 0;
    arrangeOnServer(game, [&](server::Context& context) {
        for (const int id : context.store().ids<server::Alliance>()) {
            if (context.store().read<server::Alliance>(id).name == name) {
                context.store().edit<server::Alliance>(id).joinMode = mode;
                changed = id;
            }
        }
    });
    return changed;
}

// Leaves a single row in the list, so that the caller can tap its button without an index.
// ASSERT_EQ returns without a value, so the function has to be void, and a failure ends this
// helper rather than the test that called it.
void findAlliance(Driver& game, std::string_view name) {
    game.tap("btn_find");
    game.type("input_name", name);
    game.tap("pop_confirm");
    ASSERT_EQ(game.findAll("teamJoinListItem").size(), 1U);
}

// Both halves change the rule after the row has been drawn, so the button shows the old rule while
// the server holds the new one. Storm's Eye still offers ##2266 but now wants approval, so the tap
// files an application; Red Reef still offers ##2265 but is now open, so the tap joins at once.
TEST(Alliance, TheRuleOnTheServerDecidesBetweenJoiningAndApplying) {
    Driver game({.sample = true});
    loginAsOutsider(game);
    display::showWindow(windows::teamJoinWindow);

    findAlliance(game, "storm's eye");
    const int closed = changeJoinMode(game, "Storm's Eye", server::JoinMode::ByApproval);
    game.tap("##2266");
    EXPECT_FALSE(Player::getInstance().isTeam());
    // changeJoinMode returns the alliance's id, which ties the pending application to this
    // alliance and not merely to some alliance.
    EXPECT_TRUE(Player::getInstance().team().isApply(closed));
    EXPECT_TRUE(game.has("##2270"));
    EXPECT_EQ(game.topWindow(), "teamJoinWindow");

    findAlliance(game, "red reef");
    const int opened = changeJoinMode(game, "Red Reef", server::JoinMode::Open);
    game.tap("##2265");
    EXPECT_EQ(Player::getInstance().teamName(), "Red Reef");
    EXPECT_TRUE(game.shows("##2313"));
    // Joining outright must not leave an application behind for the same alliance.
    EXPECT_FALSE(Player::getInstance().team().isApply(opened));
    waitForWindowsToClose(game);
}

TEST(Alliance, AFounderPaysAndRivalsComeToApply) {
    Driver game({.sample = true});
    loginAsOutsider(game);
    const int uranium = Player::getInstance().ura();
    display::showWindow(windows::teamJoinWindow, {TeamJoinArguments::Create});
    // The name holds markup on purpose. It has to come back letter for letter as the team's name,
    // with the tag neither stripped nor acted on.
    game.type("input_name", "<b>Harbour");
    game.tap("btn_create");
    // The first attempt has a name but no declaration, so it ends in a message with the window
    // still open. The typed name survives, and the second attempt adds just the declaration and
    // the condition.
    EXPECT_TRUE(game.shows("##2356"));
    game.type("input_declaration", "Safe waters");
    game.tap("checkbox_condition2");
    game.tap("btn_create");
    waitForWindowsToClose(game);
    EXPECT_EQ(Player::getInstance().teamName(), "<b>Harbour");
    // The balance was read before the window opened. Founding costs 500,000, and the tolerance of
    // 1000 lets the stock move a little during the scenario without hiding a missing or doubled
    // charge.
    EXPECT_NEAR(Player::getInstance().ura(), uranium - 500'000, 1000);
    game.skip(30);
    EXPECT_EQ(onServer(game).applicants.size(), 1U);
}

TEST(Alliance, TheLeaderAdmitsWithoutSkippingPromotesAndEdits) {
    Driver game({.sample = true});
    game.login();
    arrangeOnServer(game, [](server::Context& context) {
        // Fills the queue up to 12 applicants from rivals who have neither an alliance nor an
        // application pending elsewhere. The count is read again on each pass because
        // fileApplication changes it, and the loop also ends when the rivals run out.
        for (int id = 1; id <= server::RIVAL_COUNT && server::ownAlliance(context).applicants.size() < 12; ++id) {
            if (!allianceOf(context.as(id)) && context.as(id).peek<server::Membership>().applications.empty()) {
                fileApplication(context.as(id), server::ownAlliance(context));
            }
        }
    });
    const auto before = onServer(game);
    game.tap("btn_dismiss");
    game.tap("building_" + std::to_string(BUILD_INDEX_6));
    game.tap("btn_edit");
    game.type("input_announcement", "Muster at dawn");
    game.tap("checkbox_condition1");
    game.tap("btn_submit");
    EXPECT_EQ(game.textOf("label_detailed"), "Muster at dawn");
    EXPECT_EQ(onServer(game).joinMode, server::JoinMode::Open);

    game.tap("second_4");
    game.tap("btn_accept");
    game.tap("btn_refuse");
    game.tap("##2264");
    // Twelve applicants less one accepted and one refused leave 10. The queue has moved up by two
    // since its first rows were fetched, so the next fetch must allow for that or two applicants
    // would never be listed.
    EXPECT_EQ(game.findAll("teamApplyItem").size(), 10U);
    // The first row is the head of the queue, and whoever is admitted goes to the end of the
    // member list.
    EXPECT_EQ(onServer(game).members.back().id, before.applicants.front());

    // Held in a local so that the iterator from find points into a list that is still alive when
    // it is dereferenced.
    const auto members = Player::getInstance().team().getfightSortMemberList();
    const auto chosen = *std::ranges::find(members, TeamPosition::Member, &teamMemberInfo::position);
    game.tap("second_2");
    game.tapBeside(chosen->name, "btn_view");
    game.tap("btn_upgrade");
    EXPECT_EQ(onServer(game).member(chosen->id).position, server::Position::Officer);
}

TEST(Alliance, AnAcceptedApplicantIsCountedAndListedAmongTheMembers) {
    Driver game({.sample = true});
    game.login();
    std::string applicant;
    arrangeOnServer(game, [&](server::Context& context) {
        // Adds one application at most, and none if the sample already has an applicant. The name
        // is then read from the server's card, because the test finds its row by that name.
        for (int id = 1; id <= server::RIVAL_COUNT && server::ownAlliance(context).applicants.empty(); ++id) {
            if (!allianceOf(context.as(id)) && context.as(id).peek<server::Membership>().applications.empty()) {
                fileApplication(context.as(id), server::ownAlliance(context));
            }
        }
        applicant = server::cardOf(context, server::ownAlliance(context).applicants.front()).name;
    });
    const auto& team = Player::getInstance().team();
    game.tap("btn_dismiss");
    game.tap("building_" + std::to_string(BUILD_INDEX_6));
    const int members = team.memberCount();
    // Both pages are opened before the acceptance so that they have already shown the old count.
    // The checks below then prove that it is renewed and not merely right on a first visit.
    game.tap("second_2");
    game.tap("second_3");
    game.tap("second_4");
    game.tapBeside(applicant, "btn_accept");

    // One expected text serves both pages, so they must agree with each other as well as with the
    // new count.
    const auto counted = display::trans(2366, members + 1, team.getUpMembercount());
    game.tap("second_2");
    EXPECT_EQ(game.textOf("teamMemberlistPanel/label_count"), counted);
    EXPECT_TRUE(std::ranges::count(team.memberList, applicant, &teamMemberInfo::name));
    game.tap("second_3");
    EXPECT_EQ(game.textOf("teamDonationPanel/label_tit6"), counted);
    game.tap("second_1");
    EXPECT_EQ(game.textOf("label_playerCount"), std::to_string(members + 1));
}

TEST(Alliance, NeighboursInTheListWearDifferentEmblems) {
    Driver game({.sample = true});
    game.login();
    display::showWindow(windows::teamManageWindow);
    game.tap("button_page_3");
    std::set<std::string> seen;
    constexpr int ROWS = 10;
    for (int row = 0; row < ROWS; ++row) {
        game.tap("btn_action", row);
        seen.insert(game.find<Sprite>("MUIAlter/emblem")->getImageName());
        game.tap("MUIAlter");
        // The next card has the same name, so the old one must be gone first; otherwise find could
        // read the previous row's emblem again.
        game.waitUntil([&] { return !game.has("MUIAlter"); });
    }
    // The set drops repeats, so its size is the number of different emblems among the ten rows.
    // Some may repeat, but five must differ.
    EXPECT_GE(seen.size(), 5U) << "ten alliances share too few emblems";
}

/// The images of a node and of everything below it.
std::set<std::string> imagesBelow(const Node& node) {
    std::set<std::string> images;
    // A node that isn't a Sprite adds nothing itself but is still searched, since sprites may sit
    // at any depth below it.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        images.insert(sprite->getImageName());
    }
    for (const auto& child : node.getChildren()) {
        images.merge(imagesBelow(*child));
    }
    return images;
}

TEST(Alliance, TheSciencesRowOfTheAllianceItselfWearsItsEmblem) {
    Driver game({.sample = true});
    game.login();
    display::showWindow(windows::teamManageWindow);
    game.settle();
    const auto emblem = game.find<Sprite>("card/crest/emblem")->getImageName();
    display::showWindow(windows::teamScienceWindow);
    game.settle();
    const auto rows = game.findAll("teamScienceItem");
    // With fewer than two rows, front and back would be the same row and the two checks below
    // would contradict each other.
    ASSERT_GE(rows.size(), 2);
    EXPECT_TRUE(imagesBelow(*rows.front()).contains(emblem));
    EXPECT_FALSE(imagesBelow(*rows.back()).contains(emblem));
}

TEST(Alliance, DonationsSignInsAndPurchasesCountOnce) {
    Driver game({.sample = true});
    game.login();
    const auto& player = Player::getInstance();
    const int contribution = player.getStatus(LEGION_CONTRIBUTION);
    // What the two donations below add up to: 1 plus twice the activity's rate. With no such
    // activity running the rate is 1 and the sum 3; at a rate of 2 it would be 5.
    const int gained = 1 + 2 * static_cast<int>(player.activitybox().getService(ALLIANCE_DONATE_ACTIVITY).value_or(1));
    const int diamonds = player.diamond();
    const auto before = onServer(game);
    display::showWindow(windows::teamScienceWindow);
    game.tap("btn_fold");
    game.advance(0.5);
    game.tap("btn_donate");
    // The row's button and the popup's name the one action alike.
    EXPECT_EQ(game.textOf("btn_donate"), game.textOf("panel_resource/btn_donation"));
    game.tap("panel_resource/btn_donation");
    game.tap("panel_diamond/btn_donation");
    EXPECT_EQ(game.textOf("teamDonationTipView/label_count"), "2/6");
    EXPECT_EQ(player.getStatus(LEGION_CONTRIBUTION), contribution + gained);
    // Compares the client's points with the server's instead of a fixed number, so a donation
    // counted twice on one side shows up.
    EXPECT_EQ(player.team().getScience(1)->point, onServer(game).science(1).points);
    game.tap("teamDonationTipView/btn_close");

    display::showWindow(windows::TeamSignWindow);
    game.tap("confirmBtn");
    game.tap("confirmBtn");
    game.tap("pop_confirm");
    // The balance dates from before the donations, so these 15 diamonds cover the one made in
    // panel_diamond as well as the sign-ins.
    EXPECT_EQ(player.diamond(), diamonds - 10 - 5);
    EXPECT_EQ(player.getDailyStatus(DAILY_ALLIANCE_SIGN_TIMES), 2);
    EXPECT_EQ(onServer(game).today(server::SIGN_INS), before.today(server::SIGN_INS) + 2);
    game.tap("btn_claim", 1);
    // The label counts down from an hour, so it reads "1h0m" or something in the 59th minute,
    // depending on whether it has already ticked.
    EXPECT_TRUE(game.textOf("label_state").starts_with("59m") || game.textOf("label_state") == "1h0m");

    display::showWindow(windows::TeamShopWindow);
    const int price = std::stoi(game.textOf("label_price"));
    game.tap("btn_buy");
    // Carries on from the donations: the sum still includes their gain, less the price of the
    // first item, and the sign-ins and the claim must have added nothing to it.
    EXPECT_EQ(game.textOf("contributionLabel"), "To spend: " + std::to_string(contribution + gained - price));
}

TEST(Honour, MedalsBuyARankAndGoodsAndComeOnceADay) {
    Driver game({.sample = true});
    game.login();
    const auto& player = Player::getInstance();
    // A lambda, so that each use reads the present count while held keeps the one from the start.
    const auto medals = [&] { return player.bundle().getPropCount(ITEM_HONOUR_MEDAL); };
    const int held = medals();
    const int glory = player.defandGlory();
    display::showWindow(windows::HonorWindow);
    game.tap("btn_uplevel");
    game.advance(0.5);
    EXPECT_EQ(player.mailitaryRankLevel(), 4);
    EXPECT_EQ(medals(), held - 130);
    EXPECT_EQ(game.textOf("all_defend_label"), std::to_string(glory - 50));
    EXPECT_EQ(game.textOf("military_title"), game.textOf("currentMilitary_label"));
    // Dragging the panel turns it to another rank, so the title shown no longer matches the one
    // the player holds.
    game.drag("touchlayout", {-60, 0});
    game.advance(0.5);
    EXPECT_NE(game.textOf("military_title"), game.textOf("currentMilitary_label"));

    display::showWindow(windows::HonourShopWindow);
    const int skillMedals = player.bundle().getPropCount(ITEM_SKILL_MEDAL);
    game.tap("btn_buy");
    game.tap("pop_confirm");
    // Measured from the start: 130 medals went on the rank and 8 more on this purchase.
    EXPECT_EQ(medals(), held - 138);
    EXPECT_EQ(player.bundle().getPropCount(ITEM_SKILL_MEDAL), skillMedals + 1);

    display::showWindow(windows::HonorWindow, {HonorArguments::Ranking});
    game.waitFor("HonourRankItem");
    game.tap("btn_claim");
    EXPECT_GT(medals(), held - 138);
    EXPECT_FALSE(game.find<Button>("btn_claim")->isTouchEnabled());
}

} // namespace
} // namespace ironshoal
