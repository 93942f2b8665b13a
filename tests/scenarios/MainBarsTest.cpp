/*
 * Plays the main scene through a Driver and checks its bars, button rows, left column and popups
 * against state set on the server side. A test changes that state in arrangeOnServer or a stage
 * helper, which pushes it to the game, and then reads labels, colours and positions. ProbeWindow
 * replaces the larger windows, so that a tap can be judged by the arguments it passes on. The
 * MainBars fixture registers these probes before it logs in, and its helpers combine the steps
 * that the tests repeat.
 */
#include "app/config/GameTables.h"
#include "app/data/award/OnlineAwardBox.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/chat/ChatCache.h"
#include "app/data/player/island.h"
#include "command/windows/ActivityWindows.h"
#include "command/windows/BuildWindows.h"
#include "command/windows/SocialWindows.h"
#include "command/windows/SystemWindows.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "framework/Flags.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/Registry.h"
#include "framework/window/baseEmptyWindow.h"
#include "server/alliance/Alliance.h"
#include "server/buildings/Buildings.h"
#include "server/player/Assets.h"
#include "server/player/Status.h"
#include "support/BarsStage.h"
#include "uiscript/control/exclamationExtend.h"
#include "uiscript/view/main/RewardPopups.h"

#include <gtest/gtest.h>

#include <set>

namespace ironshoal {
namespace {

/// Stands in for a window, and shows the arguments that it was opened with.
struct ProbeWindow : baseEmptyWindow {
    // A template, because the registered windows receive different argument types; each must have
    // a page that can be empty. Page 2 with index 8 gives the title "page 2 of 8", and an empty
    // page gives "no page".
    template <class Arguments>
    void windowUpdata(const Arguments& arguments) {
        std::string title = arguments.page ? "page " + std::to_string(*arguments.page) : "no page";
        // Decided at compile time, since the line inside would not compile for arguments without
        // an index.
        if constexpr (requires { arguments.index; }) {
            title += " of " + std::to_string(arguments.index);
        }
        setTitle(title);
    }
};

class MainBars : public testing::Test {
protected:
    // Registers the probes before the login, so they are in place by the time the main scene can
    // open a window.
    MainBars() {
        auto& registry = Registry::getInstance();
        registry.addWindow<ProbeWindow>(windows::BaseStatusWindow);
        registry.addWindow<ProbeWindow>(windows::BuildMachineWindow);
        registry.addWindow<ProbeWindow>(windows::ChatWindow);
        registry.addWindow<ProbeWindow>(windows::DailyAwardWindows);
        registry.addWindow<ProbeWindow>(windows::propMainWindow);
        registry.addWindow<ProbeWindow>(windows::teamJoinWindow);
        game.login();
    }

    static Player& player() { return Player::getInstance(); }

    // Reads the title before closing the window, then waits half a second so that the closing
    // window does not get in the way of the next tap.
    std::string opened(std::string_view target) {
        game.tap(target);
        const std::string title = game.textOf("ProbeWindow/label_title");
        game.tap("ProbeWindow/btn_close");
        game.advance(0.5);
        return title;
    }

    bool marked(std::string_view target) const { return exclamationExtend::getExclamationStatus(*game.find(target)); }
    float heightOf(std::string_view target) const { return game.find(target)->getWorldBox().y; }

    // Edits the building in the server's state and pushes it in the same step, so the game learns
    // of it as it would in play. The edit receives the server's time, which end times must be
    // based on.
    void change(int slot, const std::function<void(server::Building&, Timestamp now)>& edit) {
        arrangeOnServer(game, [&](server::Context& context) {
            edit(context.state<server::Buildings>().bySlot[slot], context.now());
            pushBuilding(context, slot);
        });
    }

    // Pushes the building even when the level stays the same, which lets a test repeat an update.
    void build(int slot, int level) {
        change(slot, [level](server::Building& building, Timestamp) { building.level = level; });
    }

    // The wait lets the tools finish unfolding before a test reads or taps one of them.
    void unfoldTools() {
        game.tap("btn_toggle_tools");
        game.advance(0.5);
    }

    Driver game;
};

// Tries the amounts at which the colour changes. Both limits are rounded up to whole units: if
// 10.5 were protected, safe would be 11, so 10 stays white and 11 is the first yellow amount.
// Three times the capacity must look the same as exactly full.
TEST_F(MainBars, AStoreTurnsYellowBeyondWhatIsProtectedAndRedWhenFull) {
    build(BUILD_INDEX_3, 1);
    const auto& buildings = player().island().getBuildBox();
    const auto capacity = static_cast<int>(std::ceil(buildings.getSourceCapacity(BUILD_OIL)));
    const auto safe = static_cast<int>(std::ceil(buildings.getCampProtect()));
    // If the protected amount reached the capacity, the yellow and red cases would contradict each
    // other.
    ASSERT_LT(safe, capacity);
    for (const auto& [oil, color] : {std::pair(safe - 1, COLOR_WHITE), std::pair(safe, COLOR_YELLOW),
                                     std::pair(capacity, COLOR_RED), std::pair(capacity * 3, COLOR_RED)}) {
        // The init-capture copies the structured binding, which a lambda could not capture by
        // plain name before C++20.
        arrangeOnServer(game, [oil = oil](server::Context& context) {
            context.state<server::Purse>().resources.oil = oil;
            pushResources(context);
        });
        EXPECT_EQ(game.textOf("oil_label"), moneyFormat(oil));
        EXPECT_EQ(game.find<Text>("oil_label")->getColor(), color) << oil;
        // The bar is 90 wide only from full capacity on, and an overfull store must not stretch it
        // further.
        EXPECT_EQ(game.find("oil_progress")->getSize().w == 90, oil >= capacity);
    }
}

TEST_F(MainBars, TheTopBarFollowsTheServerAndTheMap) {
    const auto fightValue = game.textOf("fightinglabel");
    // One arrangement changes diamonds, mechas, experience and energy together. The labels for the
    // first and the last two follow at once, while the fight value may change only after the burst
    // has settled.
    arrangeOnServer(game, [](server::Context& context) {
        grant(context, {.diamonds = 500, .mechas = {{10001, 20}}, .experience = 500});
        pay(context, {.energy = 3});
    });
    EXPECT_EQ(game.textOf("btn_charge"), moneyFormat(player().diamond()));
    EXPECT_EQ(game.textOf("level_label"), display::trans(1047, player().level()));
    EXPECT_EQ(game.textOf("energy_label"), display::trans(1030, player().ginger(), player().maxGinger()));
    EXPECT_EQ(game.textOf("fightinglabel"), fightValue) << "a burst of changes is waited out";
    game.advance(61);
    EXPECT_NE(game.textOf("fightinglabel"), fightValue);
    EXPECT_EQ(game.textOf("servertime_label"), "10:01");

    const int energy = player().ginger();
    game.tap("energy_layout");
    game.tap("pop_confirm");
    EXPECT_EQ(player().ginger(), energy + 10);

    // The switch goes through three states: the first tap removes the time panel, the second the
    // whole top bar, which shifts the left column by 75, and the third brings everything back.
    const float columnHeight = heightOf("main_dailysign_btn");
    game.tap("SwitchButton");
    EXPECT_FALSE(game.has("servertime_panel"));
    game.tap("SwitchButton");
    EXPECT_FALSE(game.has("TopbarView"));
    EXPECT_EQ(heightOf("main_dailysign_btn"), columnHeight + 75);
    game.tap("SwitchButton");
    EXPECT_TRUE(game.has("servertime_panel"));
    // Back, it bounces, but takes taps where it rests, which the captions on the map keep clear of.
    const Rect rest = game.find("servertime_panel")->getWorldBox();
    // Collects the distinct heights of the moving face over 3 seconds, in 30 steps of 0.1. The set
    // drops repeated values, so more than three entries prove movement, while the panel's own box
    // has to stay put.
    std::set<float> heights;
    for (int step = 0; step < 30; ++step) {
        game.advance(0.1);
        EXPECT_EQ(game.find("servertime_panel")->getWorldBox(), rest);
        heights.insert(game.find("servertime_panel/face")->getWorldBox().y);
    }
    EXPECT_GT(heights.size(), 3U);
}

TEST_F(MainBars, ButtonsOpenTheirOwnPages) {
    unfoldTools();
    // A std::map iterates in key order, so the buttons are tapped alphabetically and not as
    // listed. Each window is closed again by opened, which keeps the rounds independent.
    for (const auto& [target, page] : std::map<std::string, std::string>{{"btn_icon_bundle", "page 1"},
                                                                         {"btn_icon_shop", "page 2"},
                                                                         {"source_layout", "no page"},
                                                                         {"main_sourcebuff_btn", "page 1"},
                                                                         {"main_fightbuff_btn", "page 2"},
                                                                         {"main_build_btn", "page 3"},
                                                                         {"main_dailysign_btn", "page 2"}}) {
        EXPECT_EQ(opened(target), page) << target;
    }
}

TEST_F(MainBars, TheRowShowsAndTakesOnlyTheButtonsThatItsEndsLeaveWhole) {
    const auto mail = game.find("btn_icon_email");
    const auto row = game.find("main_buttons");
    // These two checks establish the starting layout: the mail button begins inside the row and
    // ends outside it. Without such a cut the opacity checks below would show nothing.
    ASSERT_LT(mail->getWorldBox().x, row->getWorldBox().right());
    ASSERT_GT(mail->getWorldBox().right(), row->getWorldBox().right()) << "the row's end cuts the mail button";
    EXPECT_EQ(mail->getOpacity(), 0);
    EXPECT_EQ(game.find("btn_icon_shop")->getOpacity(), 255);
    // Taps 10 units inside the row's right end, where the hidden mail button lies.
    game.tapAt({row->getWorldBox().right() - 10, row->getWorldBox().center().y});
    EXPECT_EQ(game.topWindow(), "") << "a tap on the blank end opens nothing";

    game.drag("main_buttons", {-200, 0});
    game.advance(1);
    EXPECT_EQ(mail->getOpacity(), 255);
}

// The message goes straight into the chat cache without a server push. Opening the chat from the
// ticker uses up the hint to page 3, so the chat button opens it afterwards with no page.
TEST_F(MainBars, APrivateMessageShowsInTheTickerAndLeadsToItsTabOnce) {
    ChatCache::getInstance().addCache(std::make_shared<ChatElement>("Meet me at the reef", CHANNEL_PRIVATE, "Ann"));
    game.settle();
    EXPECT_TRUE(game.shows("Meet me at the reef"));
    EXPECT_TRUE(marked("main_chatbtn"));
    EXPECT_EQ(opened("chat_ticker"), "page 3");
    EXPECT_EQ(opened("main_chatbtn"), "no page");
}

TEST_F(MainBars, ALongMessageInTheTickerEndsAtAWordWithinTheStrip) {
    const std::string message = "Meet me at the reef at dawn and bring every mecha that you can spare";
    ChatCache::getInstance().addCache(std::make_shared<ChatElement>(message, CHANNEL_PRIVATE, "Ann"));
    game.settle();
    constexpr std::string_view ELLIPSIS = "…";
    std::string shown;
    // The line is made up of several child nodes, so the visible string is put together from those
    // that are text.
    for (const auto& piece : game.find("chat_line")->getChildren()) {
        if (const auto text = std::dynamic_pointer_cast<Text>(piece)) {
            shown += text->getString();
        }
    }
    ASSERT_TRUE(shown.ends_with(ELLIPSIS)) << shown;
    // ELLIPSIS.size() counts bytes, so the whole multi-byte character is removed and not just a
    // part of it.
    shown.resize(shown.size() - ELLIPSIS.size());
    // Skips the prefix up to the last ": " and requires a space to follow the shown part in the
    // message. "Meet me at the" would pass, but "Meet me at th" would not, since the message goes
    // on with "e".
    EXPECT_TRUE(message.starts_with(shown.substr(shown.rfind(": ") + 2) + " ")) << shown;
    EXPECT_LE(game.find("chat_line")->getWorldBox().right(), game.find("chat_clip")->getWorldBox().right());
}

// Confirms the dialog once with nothing typed, which must send no request, then opens it again
// with a code, which must add 100 diamonds.
TEST_F(MainBars, AGiftCodeIsRedeemedAndAnEmptyOneIsNotSent) {
    const int diamonds = player().diamond();
    game.tap("btn_icon_convert");
    game.tap("pop_confirm");
    EXPECT_TRUE(game.server().sent({Port::EXCHANGEGIFT}).empty());
    game.tap("btn_icon_convert");
    game.type("input_code", "IRONSHOAL");
    game.tap("pop_confirm");
    EXPECT_EQ(player().diamond(), diamonds + 100);
}

// With a free queue the button shows busy over owned, as in "1/2". With both taken by 900 and 40
// seconds it shows the shorter one, "40s", then "30s" ten seconds later. Freeing one queue brings
// the count back.
TEST_F(MainBars, TheBuildButtonCountsQueuesAndThenTheEarliestEnd) {
    unfoldTools();
    ASSERT_EQ(player().getBuildCount(), 2);
    const auto construct = [this](int slot, int seconds) {
        change(slot, [seconds](server::Building& building, Timestamp now) {
            building.duration = seconds;
            building.endTime = now + seconds;
        });
    };
    construct(BUILD_INDEX_0, 900);
    EXPECT_EQ(game.textOf("main_build_btn"), "1/2");
    construct(BUILD_INDEX_7, 40);
    EXPECT_EQ(game.textOf("main_build_btn"), "40s");
    game.advance(10);
    EXPECT_EQ(game.textOf("main_build_btn"), "30s");
    // Assigning a fresh value that keeps only the kind clears the duration and end time, which
    // frees the queue. Level 1 also makes the camp's own button appear.
    change(BUILD_INDEX_7, [](server::Building& camp, Timestamp) { camp = {.kind = camp.kind, .level = 1}; });
    EXPECT_EQ(game.textOf("main_build_btn"), "1/2");
    EXPECT_GT(heightOf("main_machine_btn"), heightOf("main_build_btn")) << "the new camp's button came ahead of it";
}

// While one camp is idle, the button counts "1/2" and opens page 2 for that camp. Once both are
// busy, with 900 and 2000 seconds, it opens page 3 for the one that ends sooner.
TEST_F(MainBars, TheCampButtonLeadsToAnIdleCampOrToTheOneThatEndsFirst) {
    const auto produce = [this](int slot, int seconds) {
        change(slot, [seconds](server::Building& camp, Timestamp now) {
            camp.level = 1;
            camp.orders = {{10001, 5, seconds, now + seconds}};
        });
    };
    produce(BUILD_INDEX_7, 900);
    build(BUILD_INDEX_8, 1);
    unfoldTools();
    EXPECT_EQ(game.textOf("main_machine_btn"), "1/2");
    EXPECT_EQ(opened("main_machine_btn"), "page 2 of 8");
    produce(BUILD_INDEX_8, 2000);
    EXPECT_EQ(opened("main_machine_btn"), "page 3 of 7");
}

TEST_F(MainBars, TheResearchButtonComesWithItsCentreAndCountsDownWhenEverySlotIsTaken) {
    unfoldTools();
    EXPECT_FALSE(game.has("main_technology_btn"));
    build(BUILD_INDEX_2, 1);
    const int slots = player().getMaxProductCount();
    EXPECT_EQ(game.textOf("main_technology_btn"), "0/" + std::to_string(slots));
    change(BUILD_INDEX_2, [slots](server::Building& centre, Timestamp now) {
        // Fills every slot with orders whose end time is 0 and then starts only the first. The
        // zeros must not be taken for the earliest end: the first order has 40 seconds, so 30
        // remain after the wait.
        centre.orders.assign(slots, {16, 1, 40, 0});
        centre.orders.front().endTime = now + 40;
    });
    game.advance(10);
    EXPECT_EQ(game.textOf("main_technology_btn"), "30s");
}

TEST_F(MainBars, TestModeHasNoGiftCodes) {
    Flags::getInstance().TEST_MODE = true;
    // The fixture has already logged in, so the scene is entered again to build the bottom bar
    // with the flag set.
    display::enterScene(scenes::MainScene);
    game.settle();
    EXPECT_EQ(game.findAll("BottombarView/RichButton").size(), 9U);
    EXPECT_FALSE(game.has("btn_icon_convert"));
}

TEST_F(MainBars, QueuesAreBoughtUpToTheLast) {
    arrangeOnServer(game, [](server::Context& context) {
        grant(context, {.diamonds = 100'000});
        addCharge(context, 1'000'000);
    });
    unfoldTools();
    // Each round buys one queue, and the label has to follow: from 2 owned, the first purchase
    // gives "0/3". At MAX_BUILD_QUEUE the purchase button has to disappear.
    for (int owned = player().getBuildCount(); owned < MAX_BUILD_QUEUE; ++owned) {
        game.tap("main_buildqueue");
        game.tap("pop_confirm");
        EXPECT_EQ(game.textOf("main_build_btn"), "0/" + std::to_string(owned + 1));
    }
    EXPECT_FALSE(game.has("main_buildqueue"));
}

// The attack notice starts in the place that the fleet button takes once fleets are out. The
// notice then moves by 88 and returns when the fleets are gone.
TEST_F(MainBars, TheLeftColumnClosesItsGapsAsFleetsAndWarningsComeAndGo) {
    stageAttack(game, 1, 50);
    const float sixthPlace = heightOf("main_notice_attick");
    EXPECT_FALSE(marked("btn_icon_army"));
    stageFleets(game, {server::Leg::Outward, server::Leg::Gathering});
    EXPECT_EQ(heightOf("FleetToolButton"), sixthPlace);
    EXPECT_EQ(heightOf("main_notice_attick"), sixthPlace - 88);
    EXPECT_TRUE(game.textOf("FleetToolButton").ends_with('%'));
    EXPECT_TRUE(marked("btn_icon_army"));
    stageFleets(game, {});
    EXPECT_EQ(heightOf("main_notice_attick"), sixthPlace);

    game.tap("main_notice_attick");
    game.advance(2);
    const auto arrival = game.textOf("label_arrival");
    // The arrival label has to count on while the window is open, so a second later its text must
    // differ.
    game.advance(1);
    EXPECT_NE(game.textOf("label_arrival"), arrival);
    // The reply has to be arranged before the tap that asks for it.
    answerLookAtFleet(game);
    game.tap("btn_look");
    const auto slots = game.findAll("TroopComponent");
    EXPECT_EQ(slots.size(), 6U);
    EXPECT_EQ(game.findAll("##1074").size(), 4U);
    // Withdraws the warning while its details are open: the button must go, and the player must
    // see a text about it.
    arrangeOnServer(game, [](server::Context& context) { removeWarning(context, STAGED_ATTACKER, 1); });
    EXPECT_FALSE(game.has("main_notice_attick"));
    EXPECT_TRUE(game.shows("##611002"));
}

// Waits in the open popup until the first award is ready, up to 400 seconds, and claims it. Then
// it jumps to the last award, because working through all of them in turn would take far longer.
TEST_F(MainBars, TheOnlineAwardRipensInItsPopupAndLeavesAfterTheLast) {
    const auto& box = OnlineAwardBox::getInstance();
    game.tap("main_left_secretaward");
    EXPECT_FALSE(game.find("btn_claim")->isTouchEnabled());
    game.waitUntil([&] { return box.readyflag; }, 400);
    EXPECT_FALSE(game.has("label_time_left"));
    game.tap("btn_claim");
    EXPECT_EQ(box.count, 1);
    EXPECT_FALSE(game.textOf("main_left_secretaward").empty());

    arrangeOnServer(game, [](server::Context& context) {
        // With n rows in the table the count becomes n - 1, which leaves exactly one award to
        // claim. The start time a day back means that its wait is already over.
        setStatus(context, DAILY_SECRETAWARD_COUNT, std::ranges::distance(gameTables().onlieaward_config) - 1);
        setStatus(context, DAILY_SECRETAWARD_TIME, context.now() - SECONDS_PER_DAY);
    });
    // The box is set up anew so that it takes on the changed status.
    OnlineAwardBox::getInstance().init();
    game.advance(3);
    game.tap("main_left_secretaward");
    game.tap("btn_claim");
    EXPECT_FALSE(game.has("main_left_secretaward"));
}

TEST_F(MainBars, TheTaskTipHandsOutAnAwardAndMovesOn) {
    const RequestMatch complete{Port::TASK, 2};
    const auto nameOf = [](int sid) {
        const auto& row = gameTables().task_config.at(sid);
        return display::trans(row.name, row.namevalue);
    };
    game.advance(0.6);
    stageTasks(game, {});
    EXPECT_FALSE(game.has("taskTipView"));
    // The finished task 1 comes second in the list, yet the tip has to show it ahead of the
    // unfinished 225.
    stageTasks(game, {{225}, {1, server::TaskState::Done}});
    EXPECT_EQ(game.textOf("tip_task_name"), nameOf(1));
    EXPECT_TRUE(marked("main_mission_green_btn"));
    // Refuses the first claim, after which the tip must stay on the same task. The second tap goes
    // through and moves the tip on.
    game.server().refuse(complete, 1);
    game.tap("taskTipView");
    EXPECT_EQ(game.textOf("tip_task_name"), nameOf(1));
    const auto progress = std::pair(player().level(), player().exps());
    game.tap("taskTipView");
    EXPECT_TRUE(game.has("MUIAlter"));
    // Pairs compare by level first and by experience only within the same level. Going from level
    // 1 with 90 to level 2 with 10 therefore counts as progress, although the second number fell.
    EXPECT_GT(std::pair(player().level(), player().exps()), progress);
    EXPECT_EQ(game.textOf("tip_task_name"), nameOf(225));
}

TEST_F(MainBars, ANewSlotIsAnnouncedOnceAndOpensTheAllianceAward) {
    stageAnnounced(",16,61");
    EXPECT_FALSE(game.has("btn_alliance_award"));
    build(BUILD_INDEX_0, 2);
    EXPECT_EQ(opened("OpenSystemPopwindow/btn_go"), "no page");
    // The same level is pushed again, and six seconds must pass without another announcement.
    build(BUILD_INDEX_0, 2);
    game.advance(6);
    EXPECT_FALSE(game.has("OpenSystemPopwindow"));

    game.tap("btn_alliance_award");
    EXPECT_FALSE(game.find("getbtn")->isTouchEnabled());
    // Without an alliance the award cannot be taken, and the button for creating one must close
    // the popup as it opens page 2.
    EXPECT_EQ(opened("btn_create"), "page 2");
    EXPECT_FALSE(game.has("JoinAllianceTipView"));

    arrangeOnServer(game, [](server::Context& context) { foundAlliance(context, "Reef", "", server::JoinMode::Open); });
    const int medals = player().bundle().getPropCount(ITEM_LEADER_MEDAL);
    game.tap("btn_alliance_award");
    // Refuses the first claim, so the popup has to stay open for another try. Only the accepted
    // claim adds the 2 medals and removes both the popup and its button.
    game.server().refuse({Port::PLAYER_PORT, 8}, 1);
    game.tap("getbtn");
    EXPECT_TRUE(game.has("JoinAllianceTipView"));
    game.tap("getbtn");
    EXPECT_EQ(player().bundle().getPropCount(ITEM_LEADER_MEDAL), medals + 2);
    EXPECT_FALSE(game.has("JoinAllianceTipView"));
    EXPECT_FALSE(game.has("btn_alliance_award"));
}

TEST(Popups, TheRewardPopupsAndTheGoalsWearTheDialogsHeadAndCloseMark) {
    Driver game({.sample = true});
    game.login();
    struct Popup {
        std::function<void()> open;
        std::string name;
        int title;
    };
    // Each entry holds how to open a popup, its node name and the text id of its title. The third
    // is reached through a button in another window, so its lambda needs the game by reference.
    const Popup popups[] = {
        {[] { OlineAwardView::show(); }, "OlineAwardView", 1223},
        {[] { JoinAllianceTipView::show(); }, "JoinAllianceTipView", 611003},
        {[&] {
             display::showWindow(windows::funguideMainWindow);
             game.tap("btn_go", 1);
         },
         "funguideSecondWindow", 2440},
    };
    for (const auto& [open, name, title] : popups) {
        SCOPED_TRACE(name);
        open();
        game.settle();
        EXPECT_EQ(game.textOf(name + "/pop_title"), display::trans(title));
        game.tap(name + "/btn_close");
        EXPECT_FALSE(game.has(name));
    }
}

// A building at level 5 and a large gain in experience each call for an announcement. After six
// seconds only one window may be up, and the text of the second may appear only after the first is
// closed.
TEST_F(MainBars, ASecondAnnouncementWaitsForTheFirstToClose) {
    stageAnnounced("");
    build(BUILD_INDEX_0, 5);
    arrangeOnServer(game, [](server::Context& context) { gainExperience(context, 100'000); });
    game.advance(6);
    EXPECT_EQ(game.findAll("OpenSystemPopwindow").size(), 1U);
    EXPECT_FALSE(game.shows("##1246"));
    game.tap("OpenSystemPopwindow/btn_close");
    game.advance(5);
    EXPECT_TRUE(game.shows("##1246"));
}

TEST_F(MainBars, AMechaInTheHelpOpensItsCard) {
    game.tap("btn_icon_help");
    game.tap("HelpsystemWindow/##1179");
    const auto images = game.findAll("LabelArea/Sprite");
    // The label area can hold plain pictures too, so the link is the first sprite that accepts
    // touches. The algorithm invokes the member function through the node pointers, so no lambda
    // is needed.
    const auto link = std::ranges::find_if(images, &Node::isTouchEnabled);
    // Must stop the test here, because the next step dereferences the iterator.
    ASSERT_NE(link, images.end());
    game.tap(*link);
    EXPECT_TRUE(game.has("mechaShowView"));
}

} // namespace
} // namespace ironshoal
