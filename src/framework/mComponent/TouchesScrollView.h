/// The layer under a map, which turns fingers and the wheel into steps of dragging and zooming.
#pragma once

#include "engine/Node.h"

#include <optional>

namespace ironshoal {

/// The map view derives from it and sets the limits. There is no inertia.
class TouchesScrollView : public Node {
public:
    /// Switches dragging and zooming only; what stands on the map can still be tapped.
    void setTouchEnabled(bool enabled) override { movable_ = enabled; }

    void setScaleSteep(double step) { scaleSteep_ = step; }
    double getCurrentScale() const { return currentScale_; }
    void setCurrentScale(double scale) { currentScale_ = scale; }

    /// Moves the view by `to - from`.
    void expressScroll(Vec2 to, Vec2 from) { excuteMove(getPosition() + to - from); }

    /// Whether a drag or a pinch has begun, and so nothing on the map may be tapped, until the last finger lifts.
    bool isMoving() const { return lastPoint_ || pinchBaseline_; }
    /// Gives the gesture to one tap target, unless the map is moving or another has it.
    bool claimTap(const Ref<Node>& target);
    void releaseTap() { tapHolder_.reset(); }

protected:
    /// Applies a scale, within the view's limits, to `container`, and stores it with `setCurrentScale`.
    virtual void excuteScale(double scale) = 0;
    /// Places the view, within its limits.
    virtual void excuteMove(Vec2 position) = 0;

    void init() override;
    void onExit() override;
    void onTouches(TouchEventType phase, std::span<const Touch> touches) override;
    bool onWheel(Vec2 point, float steps) override;

    /// The node that holds the map and is scaled. The map view sets it.
    Ref<Node> container;

private:
    void fingersDown(std::span<const Touch> touches);
    void fingersMoved(std::span<const Touch> touches);
    void drag(Vec2 point);
    void pinch(Vec2 first, Vec2 second);
    void zoomAbout(Vec2 point, double change);
    void endGesture();

    double scaleSteep_ = 0.04;
    double currentScale_ = 1;
    bool movable_ = true;

    std::ptrdiff_t fingerCount_ = 0;
    std::optional<Vec2> startPoint_;
    std::optional<Vec2> lastPoint_;
    std::optional<float> pinchBaseline_; ///< The squared distance of the two fingers at the last step.
    Weak<Node> tapHolder_;
};

} // namespace ironshoal
