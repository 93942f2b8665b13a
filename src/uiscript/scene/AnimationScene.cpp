/*
 * Plays the opening story as a chain in which each stage starts the next when its animation or
 * delay ends. A first line is uncovered from the left, a second rises into place, two panels close
 * over both, and the story node appears on top. A tap on the story or a timer then starts the
 * guide's fight. The actions that drive the chain run on the scene or on nodes in its interface
 * layer.
 */
#include "uiscript/scene/AnimationScene.h"

#include "command/fightManager.h"
#include "engine/Action.h"
#include "engine/Layout.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/DynamicImage.h"
#include "framework/display.h"
#include "platform/SystemManager.h"

namespace ironshoal {
namespace {

constexpr int TEXT_FIRST_LINE = 1211;
constexpr int TEXT_SECOND_LINE = 1212;

constexpr float LINE_SIZE = 34;
constexpr float ENGLISH_SECOND_LINE_SIZE = 26;

constexpr int PANEL_ORDER = 2;
constexpr int STORY_ORDER = 3;

Ref<Node> addPicture(Node& parent, const std::string& name, Vec2 anchor) {
    const auto picture = parent.add<DynamicImage>(imageurl() + "juqing/" + name);
    picture->setAnchorPoint(anchor);
    return picture;
}

// The text hangs from its bottom right corner, so a longer one grows to the left and up, and its
// width limit stops it 20 short of x 0.
Ref<Text> addLine(Node& parent, int text, float fontSize, Vec2 bottomRight) {
    constexpr float LEFT_MARGIN = 20;
    const auto line = parent.add<Text>(display::trans(text), fontSize);
    line->enableOutline(COLOR_BLACK);
    line->setMaxWidth(bottomRight.x - LEFT_MARGIN);
    line->setAnchorPoint(ANCHOR_BOTTOM_RIGHT);
    line->setPosition(bottomRight);
    return line;
}

} // namespace

void AnimationScene::init() {
    SceneExtend::init();
    addPicture(uiLayer(), "juqing_1.png", ANCHOR_BOTTOM_LEFT);
    typeFirstLine();
}

void AnimationScene::typeFirstLine() {
    constexpr double UNITS_PER_FRAME = 10;
    const Size box(getSize().w - 40, 50);
    // A clipping window starts 1 wide and is widened over the text, which is laid out for the full
    // box from the start and so stays still while it is uncovered.
    const auto window = uiLayer().add<Node>(Size(1, box.h));
    window->setClippingEnabled(true);
    window->setPositionY(getSize().h / 2 + box.h);
    addLine(*window, TEXT_FIRST_LINE, LINE_SIZE, {box.w, 0});

    const auto widen = handler(window.get(), [node = window.get(), box](double share) {
        node->setSize({box.w * share, box.h});
    });
    // The time follows the width, for a steady speed: a 640 wide scene has a box of 600, which
    // takes 60 frames.
    runAction(action::sequence({action::tween(box.w / UNITS_PER_FRAME * FRAME_TIME, widen),
                                action::call(handler(this, &AnimationScene::raiseSecondLine))}));
}

void AnimationScene::raiseSecondLine() {
    constexpr Vec2 RISE{0, 80};
    constexpr double RISE_TIME = 0.3;
    constexpr double READING_TIME = 1;
    const bool english = SystemManager::getInstance().getEdition() == Edition::English;
    // Starts 80 below its resting place at half the screen's height, and the move by RISE brings
    // it there as it fades in.
    const auto line = addLine(uiLayer(), TEXT_SECOND_LINE, english ? ENGLISH_SECOND_LINE_SIZE : LINE_SIZE,
                              Vec2(getSize().w - 50, getSize().h / 2) - RISE);
    line->setOpacity(0);
    line->runAction(action::parallel({action::moveBy(RISE_TIME, RISE), action::fadeIn(RISE_TIME)}));
    // Counts from the start of the rise, so the finished line stands for a full second before the
    // panels come.
    performWithDelay(handler(this, &AnimationScene::closePanels), RISE_TIME + READING_TIME);
}

void AnimationScene::closePanels() {
    constexpr double CLOSING_TIME = 0.4;
    const float top = getSize().h;
    const auto upper = addPicture(uiLayer(), "juqing_up.png", ANCHOR_TOP_LEFT);
    upper->setZOrder(PANEL_ORDER);
    // With a top left anchor this puts the panel just above the screen, its lower edge on the
    // screen's top.
    upper->setPositionY(top + upper->getSize().h);
    upper->runAction(action::moveTo(CLOSING_TIME, {0, top - 1}, ease::bounceOut));

    const auto lower = addPicture(uiLayer(), "juqing_down.png", ANCHOR_TOP_LEFT);
    lower->setZOrder(PANEL_ORDER);
    // The lower panel needs no starting position: anchored by its top at y 0, it lies wholly below
    // the screen. Both panels take 0.4 seconds, and only this one carries the next step, so the
    // story is told once.
    lower->runAction(action::sequence({action::moveTo(CLOSING_TIME, {0, lower->getSize().h + 1}, ease::bounceOut),
                                       action::call(handler(this, &AnimationScene::tellStory))}));
}

void AnimationScene::tellStory() {
    constexpr double SHAKE_TIME = 0.2;
    constexpr double SHAKE_STRENGTH = 4;
    constexpr double READING_TIME = 4;
    uiLayer().runAction(action::shake(SHAKE_TIME, SHAKE_STRENGTH));

    const auto story = Command::createNodeByjsonName("introStory");
    story->onTap(handler(this, &AnimationScene::startFight));
    uiLayer().addChild(story, STORY_ORDER);
    // The timer is kept so that a tap can cancel it.
    fightTimer_ = performWithDelay(handler(this, &AnimationScene::startFight), READING_TIME);
}

// The story stays tappable, for another try if the server refuses. Meanwhile the busy overlay keeps taps out.
void AnimationScene::startFight() {
    // Without this, a tap after two seconds would be followed by a second start when the timer ran
    // out at four.
    stopAction(fightTimer_);
    fightManager::newGuideStart();
}

} // namespace ironshoal
