/*
 * Plays small scenes through the engine and checks what they leave behind: the life and
 * coordinates of nodes, the timing of actions, the ends of easing curves and the widget that a
 * touch reaches. Apart from the easing check, the tests put nodes on the fixture's scene, drive
 * them with steps or touches, and then read positions or what handlers wrote into local variables.
 * A step is a sixtieth of a second, so expected values follow from the number of steps.
 */
#include "engine/EngineFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;
using SceneGraph = EngineFixture;
using Actions = EngineFixture;
using Touches = EngineFixture;

// Probes share one journal, which shows the order of calls across parent and child. They hold it
// by reference, so it must outlive them.
class Probe : public Layout {
public:
    Probe(std::vector<std::string>& journal, std::string name) : Layout({100, 100}), journal_(journal) {
        setName(std::move(name));
    }

protected:
    void onEnter() override { journal_.push_back("enter " + getName()); }
    void onExit() override { journal_.push_back("exit " + getName()); }
    void onCleanup() override { journal_.push_back("cleanup " + getName()); }

private:
    std::vector<std::string>& journal_;
};

TEST_F(SceneGraph, ARemovedNodeIsToldAndLivesToTheEndOfTheFrame) {
    std::vector<std::string> journal;
    auto outer = create<Probe>(journal, "outer");
    outer->add<Probe>(journal, "inner");
    scene->addChild(outer);
    EXPECT_EQ(scene->getChild("outer/inner")->getClassName(), "Probe");

    const Weak<Node> watched = outer;
    // The test gives up its own reference here; if it kept one, the node could not expire after
    // the step below.
    std::exchange(outer, nullptr)->removeFromParent();
    EXPECT_THAT(journal, ElementsAre("enter inner", "enter outer", "exit inner", "exit outer", "cleanup outer",
                                     "cleanup inner"));
    EXPECT_FALSE(watched.expired());
    step();
    EXPECT_TRUE(watched.expired());
}

TEST_F(SceneGraph, NodesTurnClockwiseAndScaleAboutTheirAnchor) {
    const auto node = scene->add<Node>(Size(100, 50));
    node->setAnchorPoint(ANCHOR_CENTER);
    node->setPosition({300, 300});
    node->setScale(2);
    node->setRotation(90);
    // The point lies 50 right of the centre (50, 25). Doubled that is 100, and a clockwise quarter
    // turn points it down: (300, 300 - 100).
    EXPECT_LT((node->convertToWorldSpace({100, 25}) - Vec2(300, 200)).length(), 0.01);
    EXPECT_LT((node->convertToNodeSpace({300, 200}) - Vec2(100, 25)).length(), 0.01);
}

TEST_F(SceneGraph, AMissingChildOrImageIsAFaultThatTheCallerSurvives) {
    scene->getChild<Text>("absent")->setString("harmless");
    scene->add<Sprite>("absent.png");
    EXPECT_EQ(std::exchange(faults, {}).size(), 2);
}

TEST_F(Actions, ASequenceKeepsItsTimesAndEndsWithItsNode) {
    const auto node = scene->add<Node>();
    int calls = 0;
    const auto count = [&] { return action::call(handler(this, [&] { ++calls; })); };
    // The parallel part lasts as long as its longer member, 30 steps. After 29 the node is at 60 *
    // 29 / 30 = 58; step 30 ends the move, makes the first call and removes the node, which drops
    // the last call.
    node->runAction(action::sequence({action::parallel({action::moveTo(0.5, {60, 0}), action::fadeOut(0.1)}), count(),
                                      action::removeSelf(), count()}));
    step(29);
    EXPECT_NEAR(node->getPosition().x, 58, 0.01);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, RepeatingCallsPauseOffTheScene) {
    const auto node = scene->add<Node>();
    int frames = 0;
    int seconds = 0;
    node->schedule(handler(this, [&] { ++frames; }));
    node->schedule(handler(this, [&] { ++seconds; }), 1);
    // An action without duration must yield after a round, or step would not return.
    node->runAction(action::forever(action::show()));
    step(120);
    node->detach();
    step(120);
    scene->addChild(node);
    step(59);
    // 120 + 59 frames on the scene. The third second is one frame short, and the 120 frames spent
    // detached count for neither timer.
    EXPECT_EQ(frames, 179);
    EXPECT_EQ(seconds, 2);
}

TEST_F(Actions, AShakeOnTopOfAMoveLeavesNoTrace) {
    const auto node = scene->add<Node>();
    node->runAction(action::moveBy(1, {100, 0}));
    // The shake ends while the move still runs, so it must take back its own offsets without
    // restoring an old position.
    node->runAction(action::shake(0.4, 4));
    step(60);
    EXPECT_LT((node->getPosition() - Vec2(100, 0)).length(), 0.01);
}

TEST(Easings, AllRunFromZeroToOne) {
    for (const Easing curve : {ease::sineIn, ease::sineOut, ease::sineInOut, ease::exponentialIn, ease::exponentialOut,
                               ease::backIn, ease::backOut, ease::backInOut, ease::bounceIn, ease::bounceOut}) {
        // The tolerance is tight enough to catch an exponential curve that starts at 2^-10, about
        // 0.001, instead of 0.
        EXPECT_NEAR(curve(0), 0, 1e-9);
        EXPECT_NEAR(curve(1), 1, 1e-9);
    }
}

TEST_F(Touches, TheFrontmostShownWidgetGetsTheTapUnlessItIsClippedAway) {
    std::vector<int> taps;
    const auto clip = scene->add<Layout>(Size(50, 50));
    clip->setClippingEnabled(true);
    std::vector<Ref<Layout>> panels;
    // Panels are numbered from 1 in order of creation. At (10, 10) panels 2 and 3 tie at the
    // highest order and the later one wins; once 3 is hidden, 2 gets the tap. (80, 80) is outside
    // the 50 square clip, which leaves panel 1 behind it.
    for (const auto& [parent, zOrder] : {std::pair<Ref<Node>, int>{scene, -1}, {clip, 1}, {clip, 1}, {clip, 0}}) {
        const auto& panel = panels.emplace_back(create<Layout>(Size(100, 100)));
        panel->onTap(handler(this, [&taps, number = static_cast<int>(panels.size())] { taps.push_back(number); }));
        parent->addChild(panel, zOrder);
    }
    tap({10, 10});
    panels[2]->setVisible(false);
    tap({10, 10});
    tap({80, 80});
    EXPECT_THAT(taps, ElementsAre(3, 2, 1));
}

TEST_F(Touches, LeavingTheWidgetLosingTheFocusOrHidingItIsNoTap) {
    const auto panel = scene->add<Layout>(Size(100, 100));
    int cancels = 0;
    panel->onTap(handler(this, [] { ADD_FAILURE(); }));
    panel->addTouchEventListener(
        handler(this, [&](TouchEventType type) { cancels += type == TouchEventType::canceled; }));
    // Three presses, each ended in another way: released outside, cancelled from outside, and
    // hidden before the release. Each must report one cancel.
    touches().press(0, {10, 10});
    touches().release(0, {200, 10});
    touches().press(0, {10, 10});
    touches().cancelAll();
    touches().press(0, {10, 10});
    panel->setVisible(false);
    touches().release(0, {10, 10});
    EXPECT_EQ(cancels, 3);
}

} // namespace
} // namespace ironshoal
