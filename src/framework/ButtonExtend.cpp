/*
 * Uses one timer slot for two jobs, first the one-second wait and then the repeat at every frame
 * that replaces it, so a lift or a cancel stops whichever is running.
 */
#include "framework/ButtonExtend.h"

namespace ironshoal {

void ButtonExtend::init() {
    Button::init();
    // This fills the widget's one listener, so setting another silences all three signals.
    addTouchEventListener(handler(this, &ButtonExtend::onTouch));
}

void ButtonExtend::onTouch(TouchEventType phase) {
    constexpr double LONG_PRESS_TIME = 1;
    if (phase == TouchEventType::began) {
        longPress_ = false;
        timer_ = performWithDelay(handler(this, &ButtonExtend::startRepeating), LONG_PRESS_TIME);
    } else if (phase != TouchEventType::moved) {
        stopAction(timer_);
    }
    if (phase == TouchEventType::ended) {
        (longPress_ ? BUTTON_LONGCLICK : BUTTON_CLICK).dispatchEvent();
    }
}

void ButtonExtend::startRepeating() {
    longPress_ = true;
    timer_ = schedule(handler(this, [this] { CLICK_SCHEDULE.dispatchEvent(); }));
}

} // namespace ironshoal
