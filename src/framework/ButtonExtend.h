/// A button that tells a tap from a long press.
#pragma once

#include "base/Signal.h"
#include "engine/Button.h"

namespace ironshoal {

class ButtonExtend : public Button {
public:
    using Button::Button;

    Signal<> BUTTON_CLICK;
    /// At every frame, once the button has been held for a second.
    Signal<> CLICK_SCHEDULE;
    /// Takes the place of the click after such a press.
    Signal<> BUTTON_LONGCLICK;

protected:
    void init() override;

private:
    void onTouch(TouchEventType phase);
    void startRepeating();

    Ref<Action> timer_;
    bool longPress_ = false;
};

} // namespace ironshoal
