/*
 * Turns a touch position into a percentage and lays out a bar, a progress strip and a ball to
 * match. Touches and callers both go through setPercent, which holds the value, has arrange place
 * the parts and then tells the listener. Setting a part or resizing also leads to arrange, so
 * parts may come in any order and may be absent.
 */
#include "framework/mComponent/MUISlider.h"

#include "engine/Sprite.h"

namespace ironshoal {

namespace {

constexpr int BAR_ORDER = 0;
constexpr int PROGRESS_ORDER = 1;
constexpr int BALL_ORDER = 3;
constexpr Size SIMPLE_SIZE{410, 40};
constexpr Size STRIP_SIZE{380, 8};
constexpr Rect STRIP_CAPS{3, 3, 344, 2};

Ref<Sprite> makeStrip(std::string_view image) {
    const auto strip = create<Sprite>(image);
    strip->setCapInsets(STRIP_CAPS);
    strip->setSize(STRIP_SIZE);
    return strip;
}

} // namespace

Ref<MUISlider> MUISlider::getSimple() {
    const auto slider = create<MUISlider>();
    slider->setSize(SIMPLE_SIZE);
    // Both strips are made 380 wide, but arrange stretches the bar to the slider's 410 and cuts
    // the progress to the filled length.
    slider->setBar(makeStrip("army_barbg1.png"));
    slider->setProgress(makeStrip("army_barbg2.png"));
    slider->setBall(create<Sprite>("army_btnontrol.png"));
    return slider;
}

void MUISlider::init() {
    Layout::init();
    setTouchEnabled(true);
}

void MUISlider::setBar(const Ref<Node>& bar) {
    setPart(bar_, bar, ANCHOR_CENTER, BAR_ORDER);
}

void MUISlider::setProgress(const Ref<Node>& progress) {
    setPart(progress_, progress, ANCHOR_CENTER_LEFT, PROGRESS_ORDER);
}

void MUISlider::setBall(const Ref<Node>& ball) {
    setPart(ball_, ball, ANCHOR_CENTER, BALL_ORDER);
}

void MUISlider::setPart(Ref<Node>& part, const Ref<Node>& widget, Vec2 anchor, int zOrder) {
    if (part) {
        return;
    }
    part = widget;
    part->setAnchorPoint(anchor);
    // The parts take no touches themselves, so that a press on the ball is handled by the slider.
    part->setTouchEnabled(false);
    addChild(part, zOrder);
    arrange();
}

void MUISlider::setSize(Size size) {
    Layout::setSize(size);
    arrange();
}

void MUISlider::setPercent(double percent) {
    percent = std::clamp(percent, 0.0, 100.0);
    // Compared after clamping, so 120 on a full slider reports nothing. The listener runs last and
    // finds the new value and layout in place; setting the same value again from there ends here.
    if (percent != percent_) {
        percent_ = percent;
        arrange();
        listener_(percent);
    }
}

bool MUISlider::hitTest(Vec2 point) const {
    return Layout::hitTest(point) || (ball_ && ball_->hitTest(point));
}

bool MUISlider::onTouchBegan(const Touch& touch) {
    // A press counts as a move, so the ball jumps to the finger at once.
    onTouchMoved(touch);
    return true;
}

void MUISlider::onTouchMoved(const Touch& touch) {
    // Guards the division. On a width of 410, x = 102.5 gives 25 percent; a touch left of the box
    // gives a negative value, which setPercent cuts to 0.
    if (getSize().w > 0) {
        setPercent(100.0 * convertToNodeSpace(touch.location).x / getSize().w);
    }
}

void MUISlider::arrange() {
    // The end of the fill at half height: for 410 by 40 at 25 percent it is (102.5, 20).
    const Vec2 filled = getSize().at({percent_ / 100, 0.5});
    if (bar_) {
        bar_->setSize({getSize().w, bar_->getSize().h});
        bar_->setPosition(getSize().center());
    }
    if (progress_) {
        // The progress takes the bar's height once there is a bar, and keeps its own until then.
        progress_->setSize({filled.x, (bar_ ? bar_ : progress_)->getSize().h});
        progress_->setPosition({0, filled.y});
    }
    if (ball_) {
        ball_->setPosition(filled);
    }
}

} // namespace ironshoal
