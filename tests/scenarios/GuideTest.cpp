#include "app/config/GameTables.h"
#include "app/data/player/Player.h"
#include "command/GuideManager.h"
#include "command/Jump.h"
#include "command/funguideManager.h"
#include "command/windows/SystemWindows.h"
#include "engine/Director.h"
#include "framework/display.h"
#include "framework/window/WindowManager.h"
#include "server/buildings/Buildings.h"
#include "server/player/Status.h"
#include "support/Driver.h"
#include "uiscript/guide/GuideUtils.h"
#include "uiscript/view/city/IslandView.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

GuideManager& guide() {
    return GuideManager::getInstance();
}

void onServer(Driver& game, const std::function<void(server::Context&)>& work) {
    game.server().server().act(Player::getInstance().id(), work);
}

void resumeAt(Driver& game, int step) {
    game.login();
    onServer(game, [step](server::Context& context) { server::setStatus(context, STATUS_GUIDE_ID, step); });
    game.restart();
    game.login();
}

int savedStep(Driver& game) {
    int step = 0;
    game.settle();
    onServer(game, [&](server::Context& context) { step = server::statusOf(context, STATUS_GUIDE_ID); });
    return step;
}

void tapCentreOf(Driver& game, std::string_view mark) {
    game.waitFor(mark);
    game.advance(0.3);
    game.tapAt(game.find(mark)->getWorldBox().center());
    game.settle();
}

class Guides : public testing::TestWithParam<Size> {
protected:
    Driver game{{.view = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(BothHeights, Guides, testing::Values(SHORT_DESIGN, TALL_DESIGN));

TEST_P(Guides, OnlyTheCampCanBeTappedAtTheFirstStep) {
    resumeAt(game, 1001);
    const Rect camp = game.find("building_7")->getWorldBox();
    EXPECT_TRUE(game.shows("##105000"));
    game.drag(camp.center(), camp.center() + Vec2(200, 200));
    game.tapAt(game.find("SwitchButton")->getWorldBox().center());
    EXPECT_EQ(game.find("building_7")->getWorldBox(), camp);

    tapCentreOf(game, "guide_target");
    EXPECT_TRUE(guide().check(GuideSteps::CAMP_BUILD));
}

TEST_P(Guides, LeadsOverTheProductionIslandAndBack) {
    resumeAt(game, 1301);
    tapCentreOf(game, "guide_target");
    for (const int milestone : {1401, 1501, 1601}) {
        ASSERT_TRUE(guide().check(GuideSteps::EMPTY_SITE));
        tapCentreOf(game, "guide_target");
        ASSERT_TRUE(guide().check(GuideSteps::FIELD_ROW));
        WindowManager::getInstance().clsoeAllWindow();
        for (const auto steps : {GuideSteps::FIELD_ROW, GuideSteps::FIELD_ROW_OPENING, GuideSteps::FIELD_BUILD}) {
            EXPECT_TRUE(guide().finishStep(steps, NextStep::Launch));
        }
        EXPECT_EQ(savedStep(game), milestone);
        EXPECT_EQ(game.findAll("GuideUtils").size(), 1U);
    }
    tapCentreOf(game, "guide_target");
    EXPECT_TRUE(game.has("CityView"));
    EXPECT_TRUE(guide().check(GuideSteps::TASKS));
    EXPECT_TRUE(game.has("GuideUtils"));
}

TEST_P(Guides, EveryHintAtABuildingMeetsItFromAnyZoom) {
    game.login();
    game.tap("btn_dismiss");
    const std::pair<int, std::string> hints[] = {
        {1, "building_2"}, {11, "building_0"}, {21, "building_7"}, {111, "building_101"}, {231, "building_6"}};
    for (const auto& [code, building] : hints) {
        game.find<IslandView>("CityView")->excuteScale(1.2);
        funguideManager::getInstance().showRadar(code);
        game.advance(0.4);
        const Vec2 hole = game.find("hint_ring")->getWorldBox().center();
        EXPECT_EQ(Director::getInstance().getTouches().nodeAt(hole)->getName(), building) << code;
    }
}

TEST(Guide, AResumePassesOverWhatIsDone) {
    Driver game;
    game.login();
    onServer(game, [](server::Context& context) {
        context.state<server::Buildings>().bySlot[15] = {BUILD_METAIL, 1, 0, 0, {}};
        context.state<server::Buildings>().bySlot[17] = {BUILD_OIL, 1, 0, 0, {}};
    });
    resumeAt(game, 1301);
    EXPECT_TRUE(guide().check(1501));

    guide().setCurrentStep(1001);
    EXPECT_TRUE(guide().check(1501)) << "a step on screen survives a new login record";
}

TEST(Guide, AFinishCallsOffAPendingLaunchAndAWaitEndsByItself) {
    Driver game;
    resumeAt(game, 1001);
    EXPECT_FALSE(guide().finishStep(GuideSteps::CAMP_BUILD));
    guide().launchStep();
    guide().finishStep(GuideSteps::CAMP);
    game.settle();
    EXPECT_FALSE(game.has("GuideUtils"));

    guide().finishStep(GuideSteps::CAMP_BUILD, NextStep::Launch);
    EXPECT_EQ(savedStep(game), 1101);
    game.advance(3);
    EXPECT_TRUE(guide().check(GuideSteps::CAMP_PRODUCE_TAB));
}

TEST(Guide, EndsByAConfirmedSkipOrATapOnItsLastWords) {
    Driver game;
    resumeAt(game, 1001);
    game.tap("btn_skip");
    game.tap("pop_cancel");
    EXPECT_TRUE(guide().check(1001));
    game.tap("btn_skip");
    game.tap("pop_confirm");
    EXPECT_EQ(savedStep(game), GUIDE_FINISHED_STEP);
    EXPECT_TRUE(game.has("emptySiteTip"));
    const Vec2 before = game.find("CityView")->getPosition();
    game.drag({400, 600}, {300, 600});
    EXPECT_NE(game.find("CityView")->getPosition(), before);

    game.restart();
    resumeAt(game, 2101);
    game.tapAt({5, 500});
    EXPECT_EQ(savedStep(game), GUIDE_FINISHED_STEP);
    EXPECT_FALSE(game.has("GuideUtils") || guide().launchStep());
}

TEST(Guide, TheArrowStandsWhereThereIsRoom) {
    const Driver game({.view = SHORT_DESIGN});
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
    for (int attempt = 0; attempt < 3; ++attempt) {
        game.server().refuse(guideFight, static_cast<int>(server::Result::AlreadyDone));
    }
    game.tapAt({320, 480});
    EXPECT_EQ(fights(), 0);
    game.tap("introStory");
    game.advance(5);
    EXPECT_EQ(fights(), 1);
    game.tap("introStory");
    game.advance(1);
    EXPECT_EQ(fights(), 2);

    display::enterScene(scenes::AnimationScene);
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
    game.tap("pop_confirm");
    EXPECT_FALSE(game.has("funguideRadarView"));

    choose("btn_destination_4");
    EXPECT_FALSE(game.has("funguideSecretaryView"));
    tapCentreOf(game, "hint_ring");
    EXPECT_TRUE(game.has("ProductionView"));
    EXPECT_TRUE(game.shows("##2473"));
    game.tap("funguideSecretaryView/btn_close");
    Command::returnToMap(MainView::City);
    game.settle();
    EXPECT_FALSE(game.has("funguideSecretaryView") || game.has("funguideRadarView"));
}

TEST(FunctionGuide, AHintCanBePassedOverAndAChainSkipped) {
    Driver game;
    game.login();
    auto& hints = funguideManager::getInstance();
    hints.showRadar(41);
    hints.jumpNext(42);
    hints.checkNext();
    game.waitFor("##2475");

    hints.showRadar(111);
    game.tap("btn_skip");
    hints.checkNext();
    game.settle();
    EXPECT_FALSE(game.has("funguideSecretaryView") || game.has("funguideRadarView"));
}

} // namespace
} // namespace ironshoal
