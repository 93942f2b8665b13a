/*
 * Turns touch callbacks into a press state, phase events and taps. Each callback stores the touch
 * and updates the press state before the listener runs, so a listener can read both.
 */
#include "engine/Widget.h"

namespace ironshoal {

void Widget::onTap(Callback<> tapped) {
    tapped_ = std::move(tapped);
    setTouchEnabled(true);
}

bool Widget::onTouchBegan(const Touch& touch) {
    touch_ = touch;
    setPressed(true);
    listener_(TouchEventType::began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    touch_ = touch;
    setPressed(hitTest(touch.location));
    listener_(TouchEventType::moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    // The last move left the widget, so the lift reports `canceled` and no tap follows.
    if (!pressed_) {
        onTouchCancelled(touch);
        return;
    }
    touch_ = touch;
    setPressed(false);
    listener_(TouchEventType::ended);
    tapped_();
}

void Widget::onTouchCancelled(const Touch& touch) {
    touch_ = touch;
    setPressed(false);
    listener_(TouchEventType::canceled);
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) {
        onPressChanged();
    }
}

} // namespace ironshoal
