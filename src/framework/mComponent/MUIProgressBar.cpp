/*
 * Draws a bar by clipping: the picture keeps its full size inside a shade whose length follows the
 * percentage, so it is cut off and not squeezed. `setPercent` shows a value at once, while
 * `percentTo` and `percentFrom` hand a run to `startFill`, which `stepFill` moves on and reports
 * to the listener until it ends. A new call first stops the run in progress.
 */
#include "framework/mComponent/MUIProgressBar.h"

#include "base/Log.h"

#include <cmath>
#include <utility>

namespace ironshoal {

namespace {

constexpr Size DEFAULT_BAR_SIZE{50, 50};
constexpr Size SIMPLE_SIZE{224, 18};
constexpr double FULL = 100;
constexpr double HALF_TURN = 180;

double cutPercent(double percent) {
    // Without the nudge a value such as 8.2, which is stored a hair too low, would lose a tenth.
    constexpr double NUDGE = 1e-9;
    // Cuts to tenths, so 45.67 gives 45.6, and 130 gives 100. NaN is caught first, as the clamp
    // would pass it on.
    return std::isnan(percent) ? 0 : std::clamp(std::floor(percent * 10 + NUDGE) / 10, 0.0, FULL);
}

} // namespace

Ref<MUIProgressBar> MUIProgressBar::getSimple() {
    const auto bar = create<MUIProgressBar>("progress_exp.png", "progress_statu_bg.png");
    bar->setBarScale9Rect(STANDARD_CAPS);
    bar->setBgScale9Rect(STANDARD_CAPS);
    bar->setSize(SIMPLE_SIZE);
    return bar;
}

// `layer_` and `shade_` must be declared before the sprites that are made in them, as members are
// initialised in order of declaration.
MUIProgressBar::MUIProgressBar(std::string_view bar, std::string_view background, BarDirection direction)
    : Widget(DEFAULT_BAR_SIZE), layer_(create<Node>()), bgSprite_(layer_->add<Sprite>(background)),
      shade_(layer_->add<Node>()), barSprite_(shade_->add<Sprite>(bar)), direction_(direction) {}

void MUIProgressBar::init() {
    Widget::init();
    addChild(layer_);
    bgSprite_->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    barSprite_->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    shade_->setName("fill");
    shade_->setClippingEnabled(true);
    arrange();
}

void MUIProgressBar::setSize(Size size) {
    Widget::setSize(size);
    arrange();
}

void MUIProgressBar::setBorder(float left, float right, float top, float bottom) {
    lowerMargins_ = {left, bottom};
    upperMargins_ = {right, top};
    arrange();
}

void MUIProgressBar::setDirection(BarDirection direction) {
    if (std::exchange(direction_, direction) != direction) {
        arrange();
    }
}

void MUIProgressBar::arrange() {
    const Size size = getSize();
    const Vec2 margins = lowerMargins_ + upperMargins_;
    // The background is larger by the margins: a bar of 200 by 20 with a border of 3 on each side
    // gets 206 by 26.
    bgSprite_->setSize({size.w + margins.x, size.h + margins.y});
    barSprite_->setSize(size);
    // The cut is lost here while `percent_` stays; it comes back with the next `showPercent`.
    shade_->setSize(size);

    const bool turned = direction_ == BarDirection::RightToLeft || direction_ == BarDirection::TopToBottom;
    shade_->setRotation(turned ? HALF_TURN : 0);
    // Turned by half, the shade reaches back from the far corner, so its free end points left or
    // down and the same shortening serves all four directions.
    shade_->setPosition(turned ? lowerMargins_ + size.at(ANCHOR_TOP_RIGHT) : lowerMargins_);
}

void MUIProgressBar::setPercent(double percent) {
    if (checkBar()) {
        stopFill();
        showPercent(cutPercent(percent));
    }
}

void MUIProgressBar::showPercent(double percent) {
    percent_ = percent;
    const bool across = direction_ == BarDirection::LeftToRight || direction_ == BarDirection::RightToLeft;
    const Size size = getSize();
    const double share = percent / FULL;
    shade_->setSize(across ? Size(size.w * share, size.h) : Size(size.w, size.h * share));
}

void MUIProgressBar::percentTo(double target) {
    if (!checkBar()) {
        return;
    }
    stopFill();
    target = cutPercent(target);
    if (target == 0) {
        showPercent(0);
    }
    if (target == percent_) {
        listener_(target, BarState::Ended);
    } else {
        startFill({.value = 0, .target = target, .downwards = false, .wraps = 0});
    }
}

void MUIProgressBar::percentFrom(double target, BarRun run) {
    if (!checkBar()) {
        return;
    }
    stopFill();
    target = cutPercent(target);
    if (target == percent_ && !run.forceWrap) {
        // A bar that has only just been sized still shows full.
        showPercent(target);
        listener_(target, BarState::Ended);
        return;
    }
    // Laps count only when the target lies behind or they are forced. From 80 up to 30 with one
    // wrap and a speed of 5, the bar shows 85 to 100, then 5 to 30.
    const bool behind = run.downwards ? target > percent_ : target < percent_;
    startFill({percent_, target, run.downwards, behind || run.forceWrap ? run.wraps : 0});
}

bool MUIProgressBar::checkBar() const {
    if (barSprite_->getImageName().empty()) {
        ASSERT("<Class MUIProgressBar> barSprite's texture is nil", DEBUG_ERROR);
        return false;
    }
    return true;
}

void MUIProgressBar::startFill(Fill fill) {
    fill_ = fill;
    showPercent(fill.value);
    filling_ = schedule(handler(this, &MUIProgressBar::stepFill));
}

void MUIProgressBar::stepFill() {
    const double lapEnd = fill_.downwards ? 0 : FULL;
    const double stop = fill_.wraps > 0 ? lapEnd : fill_.target;
    fill_.value += fill_.downwards ? -speed_ : speed_;

    BarState state = BarState::Moving;
    const bool arrived = fill_.downwards ? fill_.value <= stop : fill_.value >= stop;
    if (arrived && fill_.wraps > 0) {
        state = BarState::Wrapped;
        --fill_.wraps;
        // The next step starts from the other end, though this one still shows the end of the lap:
        // going up, 100 is shown while the value is already 0.
        fill_.value = FULL - lapEnd;
    } else if (arrived) {
        state = BarState::Ended;
        // Stopped before the listener is told, so that it may start a new run.
        stopFill();
    }
    // `fill_.value` itself stays uncut, so that steps smaller than a tenth add up.
    showPercent(arrived ? stop : cutPercent(fill_.value));
    listener_(percent_, state);
}

void MUIProgressBar::stopFill() {
    if (filling_) {
        stopAction(std::exchange(filling_, nullptr));
    }
}

} // namespace ironshoal
