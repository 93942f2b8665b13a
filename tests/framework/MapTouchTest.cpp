/*
 * Checks how a draggable, zoomable map shares touches with the buildings on it. Presses go in
 * through the dispatcher, the map decides between tap, drag and pinch, and buildings that receive
 * a tap append their letter to a string. Dragging shifts the map itself while zooming scales the
 * container inside it, so the tests read the position from one and convert points through the
 * other.
 */
#include "framework/SceneChild.h"
#include "framework/mComponent/TouchSpriteNode.h"
#include "framework/mComponent/TouchesScrollView.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

// Applies moves and scales as they come, without limits, so that the numbers in the tests are
// those of the gesture alone.
struct BoundlessMap : TouchesScrollView {
    using TouchesScrollView::container;

    void init() override {
        TouchesScrollView::init();
        container = add<Node>();
    }

    void excuteScale(double scale) override {
        container->setScale(scale);
        setCurrentScale(scale);
    }

    void excuteMove(Vec2 position) override { setPosition(position); }
};

/// Two buildings, 100 square, from (100, 100) and (300, 100).
struct MapTouch : testing::Test {
    MapTouch() { addSceneChild(map, 0); }

    Ref<TouchSpriteNode> addBuilding(char name, Vec2 corner) {
        const auto building = map->container->add<TouchSpriteNode>();
        building->setSize({100, 100});
        building->setPosition(corner);
        building->onTap(handler(&game, [this, name] { tapped += name; }));
        return building;
    }

    // The order of these members matters: addBuilding runs while first and second are being built
    // and needs game and map by then. Its handlers reach tapped through this, and not before a
    // tap.
    Driver game;
    TouchDispatcher& touches = Director::getInstance().getTouches();
    Ref<BoundlessMap> map = create<BoundlessMap>();
    Ref<TouchSpriteNode> first = addBuilding('a', {100, 100});
    Ref<TouchSpriteNode> second = addBuilding('b', {300, 100});
    std::string tapped;
};

TEST_F(MapTouch, EightUnitsTurnATapIntoADrag) {
    // The limit holds for each axis: 7 and 7 is still a tap, though the diagonal is almost 10.
    touches.press(0, {150, 150});
    touches.release(0, {157, 157});
    EXPECT_EQ(tapped, "a");

    touches.press(0, {150, 150});
    // Reaching 8 starts the drag without moving the map. Movement counts from here, so the release
    // gives 168 - 158 = 10 and 145 - 150 = -5, with no jump.
    touches.move(0, {158, 150});
    EXPECT_EQ(map->getPosition(), Vec2());
    touches.release(0, {168, 145});
    EXPECT_EQ(map->getPosition(), Vec2(10, -5));
    EXPECT_EQ(tapped, "a");
}

TEST_F(MapTouch, APinchZoomsByStepsAboutItsMiddleAndLastsUntilAllFingersAreUp) {
    touches.press(0, {150, 150});
    touches.press(1, {350, 150});
    // The fingers spread from 200 to 300 apart, yet the scale grows by one step of 0.04 and not by
    // half. The new middle is (300, 150), and the point under it must stay there.
    touches.move(1, {450, 150});
    EXPECT_DOUBLE_EQ(map->getCurrentScale(), 1.04);
    EXPECT_NEAR((map->container->convertToWorldSpace({300, 150}) - Vec2(300, 150)).length(), 0, 0.01);
    touches.release(1, {350, 150});
    EXPECT_DOUBLE_EQ(map->getCurrentScale(), 1);

    const Vec2 rest = map->getPosition();
    // The finger left over from the pinch neither drags nor taps.
    touches.move(0, {170, 150});
    touches.release(0, {150, 150});
    EXPECT_EQ(map->getPosition(), rest);
    EXPECT_EQ(tapped, "");
    game.drag({50, 50}, {250, 50});
    EXPECT_GT(map->getPosition().x, rest.x + 150);

    touches.wheel({300, 300}, 1);
    EXPECT_GT(map->getCurrentScale(), 1);
}

TEST_F(MapTouch, ACancelledGestureIsNoTapAndBlocksNothing) {
    touches.press(0, {150, 150});
    touches.cancelAll();
    touches.press(0, {150, 150});
    touches.press(1, {350, 150});
    touches.cancelAll();
    // A finger still counted as down would turn this tap into half a pinch.
    game.tapAt({350, 150});
    EXPECT_EQ(tapped, "b");
}

TEST_F(MapTouch, ALockedMapHoldsStillButItsBuildingsCanBeTapped) {
    map->setTouchEnabled(false);
    // The drag begins and ends on the first building, which takes it as a tap because the map does
    // not claim it.
    game.drag({110, 150}, {190, 150});
    touches.wheel({300, 300}, 1);
    EXPECT_EQ(map->getPosition(), Vec2());
    EXPECT_EQ(tapped, "a");
}

TEST_F(MapTouch, OnlyTheFrontmostOutlineUnderTheFingerTakesTheTap) {
    second->setPosition(first->getPosition());
    second->setPolygon({{50, 0}, {100, 50}, {50, 100}, {0, 50}});
    // The first point is level with two corners of the outline.
    for (const Vec2 point : {Vec2(120, 150), Vec2(110, 110), Vec2(150, 190)}) {
        game.tapAt(point);
    }
    EXPECT_EQ(tapped, "bab");
}

} // namespace
} // namespace ironshoal
