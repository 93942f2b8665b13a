/*
 * Plays the opening guide and the later function hints by tapping where they point, and checks the
 * step on the client against the one the server has saved. resumeAt plants a step in the server's
 * record and logs in afresh, so that a test can start in the middle of the course, and
 * guided::playTo and guided::obey carry on from there. Tests named Guides run at two screen
 * heights. Those that play the whole course end in expectCourseDone, which looks at what the
 * player must own by then.
 */
#include "app/config/GameTables.h"
#include "app/connect/RequestTypes.h"
#include "app/data/building/Building.h"
#include "app/data/player/Player.h"
#include "app/data/player/battleContainer.h"
#include "app/data/player/island.h"
#include "app/data/skill/SkillBox.h"
#include "app/data/task/taskContainer.h"
#include "command/GuideManager.h"
#include "command/Jump.h"
#include "command/funguideManager.h"
#include "command/windows/SystemWindows.h"
#include "engine/Director.h"
#include "framework/display.h"
#include "server/buildings/Buildings.h"
#include "server/player/Status.h"
#include "support/GuidePlay.h"
#include "uiscript/guide/GuideUtils.h"
#include "uiscript/view/city/IslandView.h"

#include <gmock/gmock.h>

#include <random>

namespace ironshoal {
namespace {

GuideManager& guide() {
    return GuideManager::getInstance();
}

// Works on the record of the player who is logged in, so a login has to come first.
void onServer(Driver& game, const std::function<void(server::Context&)>& work) {
    game.server().server().act(Player::getInstance().id(), work);
}

// The first login provides the player whose record is changed. The client then restarts, as it
// takes the planted step from the record that its second login brings.
void resumeAt(Driver& game, int step) {
    game.login();
    onServer(game, [step](server::Context& context) { server::setStatus(context, STATUS_GUIDE_ID, step); });
    game.restart();
    game.login();
}

// Settles first, so that a save still on its way can arrive. The result is right only because act
// has run its work by the time it returns.
int savedStep(Driver& game) {
    int step = 0;
    game.settle();
    onServer(game, [&](server::Context& context) { step = server::statusOf(context, STATUS_GUIDE_ID); });
    return step;
}

// The box is read after a short pause, not at first sight, as the mark may still be moving into
// place.
void tapCentreOf(Driver& game, std::string_view mark) {
    game.waitFor(mark);
    game.advance(0.3);
    game.tapAt(game.find(mark)->getWorldBox().center());
    game.settle();
}

using Guides = testing::TestWithParam<Size>;

INSTANTIATE_TEST_SUITE_P(BothHeights, Guides, testing::Values(SHORT_DESIGN, TALL_DESIGN));

TEST(Guide, AsksForTheCampAgainWhenItsOrderWasLost) {
    Driver game;
    resumeAt(game, 1001);
    guided::playTo(game, GuideSteps::CAMP_BUILD);
    // The link breaks as the tap on the build button sends its order. The guide must still get to
    // the closing of the camp window, which takes a second order.
    game.server().cutLinkAt({Port::BUILD});
    guided::obey(game);
    guided::playTo(game, GuideSteps::CAMP_CLOSE);
}

TEST(Guide, AskForTheCampAgainAfterARestartWhenItsOrderWasRefused) {
    Driver game;
    resumeAt(game, 1001);
    guided::playTo(game, GuideSteps::CAMP_BUILD);
    game.server().refuse({Port::BUILD}, static_cast<int>(server::Result::NoCoin));
    guided::obey(game);
    // No camp stands after the refusal, so the step resumed after the restart has to ask for it
    // again. The level at the end shows that this order went through.
    game.restart();
    game.login();
    guided::playTo(game, GuideSteps::CAMP_CLOSE);
    EXPECT_GT(Player::getInstance().island().getBuildBox().getLevelByIndex(BUILD_INDEX_7), 0);
}

TEST_P(Guides, OnlyTheCampCanBeTappedAtTheFirstStep) {
    Driver game({.view = GetParam()});
    resumeAt(game, 1001);
    // Kept to show that neither the drag nor the tap on the map switch has any effect: the camp
    // must lie at exactly the same place afterwards.
    const Rect camp = game.find("building_7")->getWorldBox();
    EXPECT_TRUE(game.shows("##105000"));
    game.drag(camp.center(), camp.center() + Vec2(200, 200));
    game.tapAt(game.find("SwitchButton")->getWorldBox().center());
    EXPECT_EQ(game.find("building_7")->getWorldBox(), camp);

    tapCentreOf(game, "guide_target");
    EXPECT_TRUE(guide().check(GuideSteps::CAMP_BUILD));
}

TEST_P(Guides, EveryHintAtABuildingMeetsItFromAnyZoom) {
    Driver game({.view = GetParam()});
    game.login();
    game.tap("btn_dismiss");
    const std::pair<int, std::string> hints[] = {
        {1, "building_2"}, {11, "building_0"}, {21, "building_7"}, {111, "building_101"}, {231, "building_6"}};
    for (const auto& [code, building] : hints) {
        // Changes the zoom first, so that the hint has to find its building from a view it did not
        // set up.
        game.find<IslandView>("CityView")->excuteScale(1.2);
        funguideManager::getInstance().showRadar(code);
        game.advance(0.4);
        // Asks which node a tap in the middle of the ring would reach. This fails when the ring
        // lies beside its building and also when something else covers the building.
        const Vec2 hole = game.find("hint_ring")->getWorldBox().center();
        EXPECT_EQ(Director::getInstance().getTouches().nodeAt(hole)->getName(), building) << code;
    }
}

struct Chain {
    // The hundreds choose the btn_go and the tens the destination below it: 231 taps btn_go number
    // 2, counted from 0, and then btn_destination_4, as 31 / 10 + 1 = 4.
    int code;
    /// What lies in the middle of each ring.
    std::vector<std::string> targets;
    /// The window or map at the end, and the last words.
    std::string place;
    // The id of a text, or 0 where no words are checked.
    int words;
};

TEST_P(Guides, EveryDestinationIsReachedByTappingItsRings) {
    const Chain chains[] = {
        {1, {"building_2"}, "BuildTechnologyWindow", 2467},
        {11, {"building_0"}, "BuildBaseWindow", 2469},
        {21, {"building_7"}, "BuildMachineWindow", 2471},
        {31, {"SwitchButton"}, "ProductionView", 2473},
        {41, {"main_dailysign_btn"}, "DailyAwardWindows", 2475},
        {101, {"building_7", "button_page_2"}, "BuildMachineWindow", 2478},
        {111, {"building_101", "btn_go", "button_page_2"}, "UniverseLabWindow", 2482},
        {121, {"head_layout", "btn_up"}, "PlayerInfoWindow", 0},
        {131, {"head_layout", "button_page_2"}, "PlayerInfoWindow", 2487},
        {141, {"btn_icon_equip"}, "EquipmentWindow", 2519},
        {201, {"main_mission_green_btn", "button_page_2"}, "taskMainWindow", 2490},
        {211, {"building_101", "btn_go", "button_page_2"}, "UniverseLabWindow", 2492},
        {221, {"main_mission_green_btn"}, "taskMainWindow", 2493},
        {231, {"building_6"}, "teamManageWindow", 2499},
        {241, {"main_chatbtn"}, "ChatWindow", 2498},
        {301, {"SwitchButton", "SwitchButton"}, "WorldView", 2502},
        {311, {}, "EquipLotteryWindow", 0},
        {321, {"main_activity_btn"}, "ActivityEntranceWindow", 2504},
        {331, {"main_dailysign_btn", "button_page_1"}, "DailyAwardWindows", 2507},
        {341, {"building_101", "btn_go"}, "PvpWindow", 2509},
    };
    for (const auto& [code, targets, place, words] : chains) {
        SCOPED_TRACE(code);
        // A new game for each chain, so that no window or progress of the one before can help or
        // block it.
        Driver game({.view = GetParam(), .sample = true});
        game.login();
        game.tap("servertime_panel");
        game.tap("btn_go", code / 100);
        game.tap("btn_destination_" + std::to_string(code % 100 / 10 + 1));
        for (const std::string& target : targets) {
            game.advance(1);
            game.settle();
            // Without a ring there is nothing to aim at. The chain is given up with a message, and
            // the ones after it still run.
            if (!game.has("hint_ring")) {
                ADD_FAILURE() << "no ring at " << target;
                break;
            }
            const Vec2 middle = game.find("hint_ring")->getWorldBox().center();
            const auto touched = Director::getInstance().getTouches().nodeAt(middle);
            // Several nodes may bear the target's name, so the one under the tap has to be among
            // them.
            EXPECT_THAT(game.findAll(target), testing::Contains(touched)) << target;
            game.tapAt(middle);
        }
        game.advance(1);
        EXPECT_TRUE(game.has(place));
        EXPECT_FALSE(game.has("hint_ring"));
        EXPECT_TRUE(words == 0 || game.shows(display::trans(words)));
    }
}

void expectCourseDone(Driver& game) {
    Player& player = Player::getInstance();
    // Comes first because savedStep lets the game settle, so the checks below see the course at
    // rest.
    EXPECT_EQ(savedStep(game), GUIDE_FINISHED_STEP);
    EXPECT_EQ(game.topWindow(), "");
    EXPECT_FALSE(game.has("GuideUtils"));
    EXPECT_EQ(player.getBuildByIndex(BUILD_INDEX_7)->level, 1);
    EXPECT_EQ(player.battleContainer().getStarCount(), 3);
    // One field of each kind, as many as the course has the player build.
    for (const BuildingKind field : {BUILD_METAIL, BUILD_OIL, BUILD_TI}) {
        EXPECT_EQ(player.island().getBuildBox().getBuildCount(field), 1);
    }
    // Both tasks must have left the container.
    EXPECT_FALSE(player.taskContainer().getTaskBysid(368) || player.taskContainer().getTaskBysid(1));
    EXPECT_EQ(player.leaderlevel(), 1);
    EXPECT_EQ(player.skillBox().getSkillBySid(1)->level, 1);
    EXPECT_EQ(player.diamond(), 50) << "the guide spends no diamonds";
}

TEST_P(Guides, ANewCommanderIsLedFromTheIntroToTheEnd) {
    Driver game({.view = GetParam()}, {.guided = true});
    game.login();
    ASSERT_EQ(game.scene(), "AnimationScene");
    guided::playToEnd(game);
    expectCourseDone(game);
    // An ordinary button answers again, so the guide no longer holds back taps outside its
    // targets.
    game.tap("btn_icon_army");
    EXPECT_EQ(game.topWindow(), "armyScene");
}

// Each run ends as soon as the server has saved a further step, so every resume point is met.
TEST_P(Guides, ARestartAtEveryMilestoneStillReachesTheEnd) {
    Driver game({.view = GetParam()}, {.guided = true});
    game.login();
    guided::awaitTurn(game);
    std::vector<int> resumed;
    // One pass is one run of the game. It notes the step at which the guide resumes, then obeys
    // the guide until the server's step differs from the one the run began with.
    for (int saved = savedStep(game); saved != GUIDE_FINISHED_STEP; saved = savedStep(game)) {
        game.restart();
        game.login();
        resumed.push_back(guided::step());
        while (savedStep(game) == saved) {
            guided::awaitTurn(game);
            guided::obey(game);
        }
    }
    // One entry for each step the server saves on the way, so a milestone added to the course
    // belongs here too. The finished step is missing because it ends the loop before another
    // restart.
    EXPECT_EQ(resumed, (std::vector{1001, 1101, 1201, 1301, 1401, 1501, 1601, 1701, 1801, 1901, 2001, 2101}));
    expectCourseDone(game);
}

TEST_P(Guides, HastyTapsAllOverTheHoleDoNotDerailIt) {
    constexpr int MOST_TAPS = 1500;
    constexpr unsigned LONGEST_PAUSE = 12;
    Driver game({.view = GetParam()}, {.guided = true});
    game.login();
    guided::awaitTurn(game);
    // A fixed seed gives the same points and pauses in each run, so a failure can be repeated.
    std::mt19937 luck(1);
    // From 0 to 0.99, so the point stays within the hole: in one 200 wide, the tap falls 0 to 198
    // from its edge.
    const auto share = [&] { return static_cast<double>(luck() % 100) / 100; };
    Rect hole;
    for (int taps = 0; !guide().isover(); ++taps) {
        // Turns a guide that no longer moves into a failure that tells the step and the texts on
        // the screen.
        ASSERT_LT(taps, MOST_TAPS) << "stuck at " << guided::step() << " with " << testing::PrintToString(game.texts());
        // While no target is framed the last hole is kept, so the taps go on through the changes
        // between steps, where they are most likely to do harm.
        if (game.has("guide_target")) {
            hole = guided::hole(game);
        }
        game.tapAt(Vec2(hole.x + hole.w * share(), hole.y + hole.h * share()));
        // Between 0 and 11 frames, so some taps follow one another without a frame between them.
        game.advance(FRAME_TIME * static_cast<double>(luck() % LONGEST_PAUSE));
    }
    expectCourseDone(game);
}

/// Whether the step moves on within a person's glance of the tap.
bool takesTap(Driver& game, Vec2 point) {
    constexpr double GLANCE = 1;
    // Read before the tap, since the tap may move the guide on at once.
    const int shown = guided::step();
    const auto movedOn = [&] { return guide().isover() || guided::step() != shown; };
    game.tapAt(point);
    // Returns as soon as the step changes, so a tap that works costs few frames and one that is
    // ignored costs the whole second.
    for (int frames = 0; frames < static_cast<int>(GLANCE / FRAME_TIME) && !movedOn(); ++frames) {
        game.step();
    }
    return movedOn();
}

// The windows open with an effect, pages are built a moment after their tab is tapped and requests keep taps out
// until their reply: none of it may eat the tap of a player who is quick on the draw, on a quick link or a slow one.
TEST(Guide, TakesATapAtTheFirstSightOfEachTarget) {
    // The course includes a fight, during which the guide has nothing to tap, and the wait for the
    // next target has to outlast it.
    constexpr double LONGEST_FIGHT = 90;
    constexpr double GLANCE = 0.3;
    // The requests that the course's taps send.
    constexpr Port ASKED[] = {Port::BUILD,      Port::TASK, Port::PLAYER_PORT,
                              Port::SKILL_PORT, Port::PROP, Port::FIGHT_ENTER};
    for (const auto& [edition, replyTime] :
         {std::pair{Edition::French, 0.0}, {Edition::English, 0.0}, {Edition::French, 0.3}}) {
        SCOPED_TRACE(fmt::format("{} {}s", editionCode(edition), replyTime));
        Driver game({.edition = edition}, {.guided = true});
        game.login();
        // Starts at the first step of the camp, so the taps of the intro are not judged here.
        guided::playTo(game, GuideSteps::CAMP.steps[0]);
        std::vector<int> deaf;
        while (!guide().isover()) {
            // Ends at whatever the player can tap next: a target, the rewards, or the farewell,
            // which is recognised by its step and window because a tap anywhere will do for it.
            game.waitUntil(
                [&] {
                    return game.has("guide_target") || guided::showsRewards(game) ||
                           (guided::step() == GuideSteps::FAREWELL && game.has("GuideUtils"));
                },
                LONGEST_FIGHT);
            // A task's rewards come up after its claim. The player puts them away unless a target is framed by then.
            if (guided::showsRewards(game)) {
                game.advance(GLANCE);
                if (!game.has("guide_target")) {
                    game.tapAt(game.find("MUIAlter")->getWorldBox().center());
                    game.waitUntil([&] { return !guided::showsRewards(game); });
                    // Goes back to the wait, since the target of the current step may not be
                    // framed yet.
                    continue;
                }
            }
            const int shown = guided::step();
            // Each reply of the next tap's requests comes late, as on a slow link.
            game.server().forgetPlans();
            // Which request the next tap sends depends on the step, so a delay is planned for each
            // port. Those that are not used up are dropped by forgetPlans on the next pass.
            for (const Port port : ASKED) {
                if (replyTime > 0) {
                    game.server().delay({port}, replyTime);
                }
            }
            // A tap that was ignored is noted and made again, so the course goes on and the list
            // names each step that missed one. A fourth miss in a row on the same step gives up,
            // as the guide is then stuck and not just slow.
            for (int taps = 0; !takesTap(game, guided::hole(game).center()); ++taps) {
                ASSERT_LT(taps, 3) << "stuck at " << shown;
                deaf.push_back(shown);
            }
        }
        // The repeated taps serve the report alone: a single ignored one fails the test.
        EXPECT_THAT(deaf, testing::IsEmpty());
        expectCourseDone(game);
    }
}

// Each claim's rewards come up over the task window. The next step is current at once, but it frames its target only
// once they are put away, since the tap that puts them away goes to them wherever it falls.
TEST(Guide, FramesNoTargetUnderTheRewardsOfAClaim) {
    Driver game({}, {.guided = true});
    game.login();
    guided::playTo(game, GuideSteps::TASK_AWARD.steps[0]);
    EXPECT_TRUE(takesTap(game, guided::hole(game).center()));
    // The steps that follow the two claims: after the first comes the second claim, and after the
    // second the closing of the task window.
    for (const int next : {GuideSteps::TASK_AWARD.steps[1], GuideSteps::TASKS_CLOSE}) {
        SCOPED_TRACE(next);
        game.waitUntil([&] { return guided::showsRewards(game); });
        EXPECT_TRUE(guide().check(next));
        // Gives a target framed too early the time to appear, so that its absence below means
        // something.
        game.advance(0.5);
        EXPECT_FALSE(game.has("guide_target")) << "framed under the rewards";
        game.tapAt(game.find("MUIAlter")->getWorldBox().center());
        game.waitFor("guide_target");
        EXPECT_FALSE(guided::showsRewards(game));
        // On the first pass this tap makes the second claim, whose rewards the next pass waits
        // for. On the last it closes the task window.
        EXPECT_TRUE(takesTap(game, guided::hole(game).center()));
    }
    EXPECT_EQ(game.topWindow(), "");
    EXPECT_TRUE(guide().check(GuideSteps::PORTRAIT.steps[0]));
}

TEST(Guide, GoesOnAsSoonAsACampThatRoseSlowerThanTheWaitStands) {
    Driver game;
    resumeAt(game, 1001);
    guided::playTo(game, GuideSteps::CAMP_BUILD);
    // With no answer to the client's word that the camp is done, the server finishes it a moment later by itself.
    game.server().drop({Port::BUILD, static_cast<int>(BuildRequest::COMPLETE)});
    guided::obey(game);
    const Building& camp = *Player::getInstance().getBuildByIndex(BUILD_INDEX_7);
    // The camp's level leaves 0 once it has risen, with up to ten seconds allowed for the server
    // to finish it unasked.
    game.waitUntil([&] { return camp.level > 0; }, 10);
    // A tenth of a second is all the guide gets, so it has to move on with the camp itself and not
    // at some later look.
    game.advance(0.1);
    EXPECT_TRUE(guide().check(GuideSteps::CAMP_PRODUCE_TAB));
    EXPECT_TRUE(game.has("guide_target"));
}

TEST(Guide, AResumePassesOverWhatIsDone) {
    Driver game;
    game.login();
    onServer(game, [](server::Context& context) {
        // A metal and an oil field that already stand at level 1, so the steps that ask for them
        // have nothing left to do.
        context.state<server::Buildings>().bySlot[15] = {BUILD_METAIL, 1, 0, 0, {}};
        context.state<server::Buildings>().bySlot[17] = {BUILD_OIL, 1, 0, 0, {}};
    });
    // The record says 1301, yet the guide comes up at 1501, past the steps for the two fields.
    resumeAt(game, 1301);
    EXPECT_TRUE(guide().check(1501));

    guide().setCurrentStep(1001);
    EXPECT_TRUE(guide().check(1501)) << "a step on screen survives a new login record";
}

TEST(Guide, AFinishCallsOffAPendingLaunchAndAWaitEndsByItself) {
    Driver game;
    resumeAt(game, 1001);
    // The guide stands at 1001, and a step other than the current one cannot be finished.
    EXPECT_FALSE(guide().finishStep(GuideSteps::CAMP_BUILD));
    // This launch is still pending when the finish below comes. If the finish did not call it off,
    // the guide's window would be up after the game has settled.
    guide().launchStep();
    guide().finishStep(GuideSteps::CAMP);
    game.settle();
    EXPECT_FALSE(game.has("GuideUtils"));

    // Lets the client see a camp that has risen, without an order to the server.
    Player::getInstance().getBuildByIndex(BUILD_INDEX_7)->setLevel(1);
    guide().finishStep(GuideSteps::CAMP_BUILD, NextStep::Launch);
    EXPECT_EQ(savedStep(game), 1101);
    // No tap is made here: the guide waits after the build step and has to end that wait by
    // itself.
    game.advance(3);
    EXPECT_TRUE(guide().check(GuideSteps::CAMP_PRODUCE_TAB));
}

TEST(Guide, EndsByAConfirmedSkipOrATapOnItsLastWords) {
    Driver game;
    resumeAt(game, 1001);
    game.tap("btn_skip");
    // A cancelled skip must leave the step as it was.
    game.tap("pop_cancel");
    EXPECT_TRUE(guide().check(1001));
    game.tap("btn_skip");
    game.tap("pop_confirm");
    EXPECT_EQ(savedStep(game), GUIDE_FINISHED_STEP);
    EXPECT_TRUE(game.has("emptySiteTip"));
    // The map follows a drag again. At the first step of the guide a drag leaves it where it is.
    const Vec2 before = game.find("CityView")->getPosition();
    game.drag({400, 600}, {300, 600});
    EXPECT_NE(game.find("CityView")->getPosition(), before);

    game.restart();
    resumeAt(game, 2101);
    // A point at the very edge of the screen, to show that the last words need no particular spot.
    game.tapAt({5, 500});
    EXPECT_EQ(savedStep(game), GUIDE_FINISHED_STEP);
    // Once the guide is finished there is no step left to launch, so this gives false.
    EXPECT_FALSE(game.has("GuideUtils") || guide().launchStep());
}

TEST(Guide, TheArrowStandsWhereThereIsRoom) {
    const Driver game({.view = SHORT_DESIGN});
    // Each row has a target, then the position and turn expected of the arrow, which stands 10
    // away from the target. The first box reaches up to 30 + 40 = 70 with its middle at 100, so
    // the arrow is at (100, 80). The second is too near the top, so the arrow goes below it, to
    // 700 - 10 = 690, and is turned by 180. Targets at a side or in a corner get it beside them or
    // at a slant.
    const std::tuple<Rect, Vec2, float> cases[] = {
        {{80, 30, 40, 40}, {100, 80}, 0},      {{300, 700, 40, 40}, {320, 690}, 180},
        {{0, 0, 100, 100}, {110, 110}, 45},    {{0, 600, 80, 80}, {90, 640}, 90},
        {{560, 300, 80, 80}, {550, 340}, -90}, {{570, 890, 60, 60}, {560, 880}, -145},
    };
    for (const auto& [target, position, rotation] : cases) {
        const auto arrow = GuideUtils::make({}, target)->getChild("guide_arrow");
        EXPECT_EQ(arrow->getPosition(), position);
        EXPECT_EQ(arrow->getRotation(), rotation);
    }
}

TEST(Intro, StartsTheFightOnceForATapAndCanBeTappedAgainAfterARefusal) {
    Driver game;
    resumeAt(game, 0);
    ASSERT_EQ(game.scene(), "AnimationScene");
    const RequestMatch guideFight{Port::FIGHT_ENTER, 1};
    const auto fights = [&] { return std::ssize(game.server().sent(guideFight)); };
    // One refusal for each of the three requests to come. As no fight opens, the intro stays and
    // can be tapped again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        game.server().refuse(guideFight, static_cast<int>(server::Result::AlreadyDone));
    }
    game.tapAt({320, 480});
    EXPECT_EQ(fights(), 0);
    game.tap("introStory");
    // Long enough for a second request to show if the intro sent one besides the tap's.
    game.advance(5);
    EXPECT_EQ(fights(), 1);
    game.tap("introStory");
    game.advance(1);
    EXPECT_EQ(fights(), 2);

    display::enterScene(scenes::AnimationScene);
    // Nothing is tapped this time: the intro must ask for its fight by itself within seven
    // seconds.
    game.advance(7);
    EXPECT_EQ(fights(), 3);
}

TEST(FunctionGuide, AChainFollowsThePlayerUntilItEndsOrMeetsALock) {
    Driver game;
    game.login();
    game.tap("btn_dismiss");
    const auto choose = [&](std::string_view destination) {
        display::showWindow(windows::funguideMainWindow);
        game.tap("btn_go", 0);
        game.tap(destination);
    };

    // The technology centre is still locked.
    choose("btn_destination_1");
    tapCentreOf(game, "hint_ring");
    // The locked building answers with a question in place of its window, and the chain must end
    // there instead of pointing on.
    game.tap("pop_confirm");
    EXPECT_FALSE(game.has("funguideRadarView"));

    choose("btn_destination_4");
    EXPECT_FALSE(game.has("funguideSecretaryView"));
    tapCentreOf(game, "hint_ring");
    EXPECT_TRUE(game.has("ProductionView"));
    EXPECT_TRUE(game.shows("##2473"));
    game.tap("funguideSecretaryView/btn_close");
    // Leaves for the city once the words are closed. The finished chain must not bring back a ring
    // or a word there.
    Command::returnToMap(MainView::City);
    game.settle();
    EXPECT_FALSE(game.has("funguideSecretaryView") || game.has("funguideRadarView"));
}

TEST(FunctionGuide, AHintCanBePassedOverAndAChainSkipped) {
    Driver game;
    game.login();
    auto& hints = funguideManager::getInstance();
    hints.showRadar(41);
    // Passes over the ring of 41 without a tap, so checkNext goes straight to the words that end
    // this chain.
    hints.jumpNext(42);
    hints.checkNext();
    game.waitFor("##2475");

    hints.showRadar(111);
    game.tap("btn_skip");
    // After the skip this must find nothing to carry on with, although two more rings of chain 111
    // were still to come.
    hints.checkNext();
    game.settle();
    EXPECT_FALSE(game.has("funguideSecretaryView") || game.has("funguideRadarView"));
}

} // namespace
} // namespace ironshoal
