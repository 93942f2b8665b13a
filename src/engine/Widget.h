/// A node that tells a listener about the finger on it.
#pragma once

#include "engine/Node.h"

namespace ironshoal {

/// A touch ends as `ended` when the finger lifts on the widget, and as `canceled` when it lifts elsewhere or a scroll
/// view takes it over.
class Widget : public Node {
public:
    using Node::Node;

    /// Sets the one handler of taps, and makes the widget touchable.
    void onTap(Callback<> tapped);
    /// Sets the one listener to all four phases. Whether the widget is touchable stays as it was.
    void addTouchEventListener(Callback<void(TouchEventType)> listener) { listener_ = std::move(listener); }

    /// The touch that the widget holds, or held last.
    const Touch& getTouch() const { return touch_; }
    /// Whether a finger is holding the widget down.
    bool isPressed() const { return pressed_; }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    virtual void onPressChanged() {}

private:
    void setPressed(bool pressed);

    Callback<> tapped_;
    Callback<void(TouchEventType)> listener_;
    Touch touch_;
    bool pressed_ = false;
};

} // namespace ironshoal
