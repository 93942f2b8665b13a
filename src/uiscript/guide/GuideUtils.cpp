/*
 * Builds the overlay for one guide step out of a row and an optional target rectangle. While init
 * runs, each part is added only if the step calls for it: frame and arrow for a target, a panel
 * for a text, a timer for a delay, and a full-screen tap layer for the finishing step. The parts
 * keep no progress of their own and report to GuideManager through finishStep or overGuide. Places
 * are worked out once, with y growing upward, so the overlay does not follow a target that moves
 * later.
 */
#include "uiscript/guide/GuideUtils.h"

#include "command/GuideManager.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Layout.h"
#include "framework/Flags.h"
#include "framework/display.h"
#include "framework/mComponent/LabelArea.h"
#include "framework/mComponent/PopOptions.h"

namespace ironshoal {
namespace {

constexpr int TEXT_SKIP_GUIDE = 10060;

constexpr int MESSAGE_ORDER = 2;
constexpr int CLOSING_ORDER = 10;

// The position is where the arrow's bottom centre goes, and the rotation turns it about that
// point: 0 stands it upright over the target, 180 hangs it underneath.
struct ArrowPlace {
    Vec2 position;
    double rotation;
};

/// The arrow stands on the side with more room, and beside a target that is near the screen's edge.
ArrowPlace placeArrow(const Rect& target, Size screen) {
    constexpr float GAP = 10;
    constexpr float NEAR_EDGE = 90;
    const Vec2 centre = target.center();
    // Compares the room below the target with the room above it. On a 960 high screen a target
    // from y 100 to 160 has 100 below and 800 above, so the arrow goes above, at y 170.
    const bool above = target.y < screen.h - target.top();
    const float y = above ? target.top() + GAP : target.y - GAP;

    const bool nearLeft = centre.x < NEAR_EDGE;
    if (!nearLeft && screen.w - centre.x >= NEAR_EDGE) {
        return {{centre.x, y}, above ? 0.0 : 180.0};
    }
    // Near the left edge the arrow moves to the target's right, otherwise to its left; the sign of
    // the angle follows, so it leans away from that edge.
    const float x = nearLeft ? target.right() + GAP : target.x - GAP;
    const double side = nearLeft ? 1 : -1;
    // In a corner there is no room for a level arrow either, so it is set diagonally, clear of the
    // target on both axes.
    if ((above ? centre.y : screen.h - centre.y) < NEAR_EDGE) {
        return {{x, y}, side * (above ? 45 : 145)};
    }
    return {{x, centre.y}, side * 90};
}

/// The adjutant over her words. It grows upward with a long text.
class MessagePanel : public Layout {
public:
    MessagePanel(int text, Callback<> close) : text_(text), close_(std::move(close)) {}

    /// She stands at the left, unless that would hide what she is talking about.
    void stepAsideFor(const Rect& target) {
        // The figure's world box is compared with the target, so the panel must already stand at
        // its final height when this is called.
        if (target.center().x < PANEL.w / 2 && figure_->getWorldBox().intersects(target)) {
            figure_->setFlippedX(true);
            // Mirrors the figure's place within the panel: x 270 becomes 640 - 270 = 370.
            figure_->setPositionX(PANEL.w - figure_->getPosition().x);
        }
    }

private:
    static constexpr Size PANEL{640, 185};
    static constexpr Size TEXT_AREA{560, 100};
    static constexpr Vec2 TEXT_CORNER{40, 26};
    static constexpr float FONT_SIZE = 22;
    static constexpr float LEADING = 5;

    void init() override {
        Layout::init();
        setBackGroundImage("guide_panel.png");
        // The size has to be set before the first hang, which measures from the panel's top. A
        // text 160 high gives 185 + 160 - 100 = 245, while one of 100 or less leaves the panel at
        // 185.
        setSize({PANEL.w, PANEL.h + addText() - TEXT_AREA.h});

        hang(add<Sprite>("guide_title.png"), {320, -22});
        const bool testBuild = Flags::getInstance().TEST_MODE;
        figure_ = add<Sprite>(testBuild ? "guide_lady.png" : "guide_lady_ult.png");
        hang(figure_, testBuild ? Vec2(280, 110) : Vec2(270, 115));

        const auto close = add<Button>("button_list_close.png", "button_list_close_actived.png");
        close->setName("btn_skip");
        close->setScale({0.9, 0.7});
        close->onTap(close_);
        hang(close, {582, -30});
    }

    /// Gives the height that the text takes.
    float addText() {
        const auto area = add<LabelArea>(display::trans(text_), TEXT_AREA, FONT_SIZE);
        area->setLeading(LEADING);
        area->setHorType(ALIGN_CENTER);
        area->setPosition(TEXT_CORNER);
        area->setTouchEnabled(false);
        area->setSize({TEXT_AREA.w, std::max(TEXT_AREA.h, area->getTextHeight())});
        return area->getSize().h;
    }

    // Turns an offset from the top left corner into a position from the bottom left. Negative y
    // lies inside the panel: -22 on a panel 185 high is y 163.
    void hang(const Ref<Node>& part, Vec2 fromTopLeft) const { part->setPosition(Vec2(0, getSize().h) + fromTopLeft); }

    int text_;
    Callback<> close_;
    Ref<Sprite> figure_;
};

} // namespace

GuideUtils::GuideUtils(const GuideRow& step, std::optional<Rect> target)
    : Node(UI_VSIZE()), step_(step), target_(target) {}

Ref<Node> GuideUtils::make(const GuideRow& step, std::optional<Rect> target) {
    return create<GuideUtils>(step, target);
}

void GuideUtils::init() {
    Node::init();
    setTouchEnabled(true);
    if (target_) {
        frameTarget(*target_);
        pointAt(*target_);
    }
    if (step_.desc != 0) {
        addMessage();
    }
    if (step_.delay > 0) {
        performWithDelay(handler(this, [] { GuideManager::getInstance().finishStep(NextStep::Launch); }), step_.delay);
    }
    if (step_.savestep == GUIDE_FINISHED_STEP) {
        addClosingLayer();
    }
}

void GuideUtils::frameTarget(const Rect& target) {
    constexpr float MARGIN = 5;
    const auto frame = add<Sprite>("target_select_rent.png");
    frame->setName("guide_target");
    frame->setSize(target.grown(MARGIN).size());
    frame->setPosition(target.center());
}

void GuideUtils::pointAt(const Rect& target) {
    // The swing is in the holder's own axes, so it runs along the arrow whichever way that is
    // turned. It goes 10 either way, which equals the gap left by placeArrow: an upright arrow
    // just reaches the target's edge at its lowest point.
    constexpr Vec2 BOB{0, 10};
    constexpr double BOB_TIME = 0.3;
    const auto [position, rotation] = placeArrow(target, getSize());
    const auto holder = add<Node>();
    holder->setName("guide_arrow");
    holder->setPosition(position);
    holder->setRotation(rotation);

    const auto arrow = holder->add<Sprite>("guide_arrow.png");
    arrow->setAmbient(true);
    arrow->setAnchorPoint(ANCHOR_BOTTOM_CENTER);
    arrow->setPosition(BOB);
    arrow->runAction(
        action::forever(action::sequence({action::moveTo(BOB_TIME, -BOB), action::moveTo(BOB_TIME, BOB)})));
}

void GuideUtils::addMessage() {
    const auto panel = add<MessagePanel>(step_.desc, handler(this, &GuideUtils::offerToSkip));
    panel->setZOrder(MESSAGE_ORDER);
    // The height depends on the text, so it is read from the finished panel. This must come before
    // stepAsideFor.
    panel->setPositionY(messageBottom(panel->getSize().h));
    if (target_) {
        panel->stepAsideFor(*target_);
    }
}

float GuideUtils::messageBottom(float panelHeight) const {
    constexpr float FIGURE_HEIGHT = 220;
    constexpr float ARROW_ROOM = 100;
    constexpr float GAP = 10;
    // The figure rises above the panel, so both heights count: a panel of 185 needs 405.
    const float needed = panelHeight + FIGURE_HEIGHT;
    if (!target_) {
        return (getSize().h - needed) / 2;
    }
    const float roomAbove = getSize().h - (target_->top() + ARROW_ROOM);
    // Above the target is the first choice, beyond the space kept for the arrow. With a top at 160
    // on a 960 high screen, 700 is free, and the panel starts at 270.
    if (needed < roomAbove) {
        return target_->top() + ARROW_ROOM + GAP;
    }
    // Below the target the message is centred in the free space, for example at (500 - 405) / 2 =
    // 47.5 under a target at y 500. If it fits on neither side it rests on the bottom of the
    // screen and may overlap the target.
    return roomAbove < target_->y && target_->y > needed ? (target_->y - needed) / 2 : 0;
}

void GuideUtils::addClosingLayer() {
    // The layer lies over the message as well, so a tap on the panel also ends the guide.
    const auto layer = add<Widget>(getSize());
    layer->setZOrder(CLOSING_ORDER);
    layer->onTap(handler(&GuideManager::getInstance(), &GuideManager::overGuide));
}

// The answer goes to the manager, since the step may end while the dialog is up.
void GuideUtils::offerToSkip() {
    display::showPop({.info = TEXT_SKIP_GUIDE,
                      .flag = PopButtons::Both,
                      .confirtype = PopColor::Blue,
                      .onConfirm = handler(&GuideManager::getInstance(), &GuideManager::overGuide)});
}

} // namespace ironshoal
