/*
 * Keeps a value between two limits and shows it as a slider position. Drags, button steps and
 * setters all end in `setValue`, which clamps, moves the slider and calls the listener. Holding a
 * step button starts a delayed repetition, tracked by `hold_` and `repeating_`.
 */
#include "uiscript/control/RichSlider.h"

#include "engine/Button.h"
#include "engine/Slider.h"
#include "framework/Command.h"

#include <cmath>

namespace ironshoal {
namespace {

constexpr double REPEAT_DELAY = 0.3;
constexpr double FULL = 100;

} // namespace

Ref<RichSlider> RichSlider::getSimple() {
    return create<RichSlider>();
}

void RichSlider::init() {
    Layout::init();
    Command::loadLayout(*this, "RichSlider");
    slider_ = getChild<Slider>("slider");
    // Maps the position onto the range: with limits 1 and 81, 50 percent gives 41.
    slider_->onChange(
        handler(this, [this](double percent) { setValue(std::lerp(minimum_, maximum_, percent / FULL)); }));
    bindStep("btn_minus", -1);
    bindStep("btn_plus", 1);
}

void RichSlider::setMinimumValue(double minimum) {
    minimum_ = minimum;
    maximum_ = std::max(maximum_, minimum);
    setValue(value_);
}

void RichSlider::setMaxValue(double maximum) {
    maximum_ = maximum;
    if (maximum <= minimum_) {
        // Keeps the minimum below the maximum: a maximum of 0 with a minimum of 1 gives limits -1
        // and 0, and the value 0.
        minimum_ = maximum - 1;
        value_ = maximum;
    }
    setValue(value_);
}

int RichSlider::getPercent() const {
    return static_cast<int>(std::max(0.0, value_));
}

// As 0 is ignored, a minus step from 1 leaves the value at 1.
void RichSlider::setPercent(double value) {
    if (value > 0) {
        setValue(value);
    }
}

void RichSlider::bindStep(std::string_view button, int step) {
    getChild<Button>(button)->addTouchEventListener(
        handler(this, [this, step](TouchEventType phase) { onStepTouch(phase, step); }));
}

// A touch that finishes within the delay makes one step. After a repetition, the release adds no
// further step.
void RichSlider::onStepTouch(TouchEventType phase, int step) {
    if (phase == TouchEventType::moved) {
        return;
    }
    const auto makeStep = handler(this, [this, step] { setPercent(getPercent() + step); });
    const bool repeated = std::exchange(repeating_, false);
    stopAction(std::exchange(hold_, nullptr));
    if (phase == TouchEventType::began) {
        const auto repeat = [this, makeStep] {
            repeating_ = true;
            hold_ = schedule(makeStep);
        };
        hold_ = performWithDelay(handler(this, repeat), REPEAT_DELAY);
    } else if (!repeated) {
        makeStep.function();
    }
}

void RichSlider::setValue(double value) {
    // `std::clamp` requires ordered limits, so both limit setters restore the order before they
    // call this.
    value_ = std::clamp(value, minimum_, maximum_);
    // Equal limits, or a maximum of 0, put the slider at its start; this also prevents a division
    // by zero.
    const bool hasRange = maximum_ > std::max(minimum_, 0.0);
    slider_->setPercent(hasRange ? FULL * (value_ - minimum_) / (maximum_ - minimum_) : 0);
    listener_(value_);
}

} // namespace ironshoal
