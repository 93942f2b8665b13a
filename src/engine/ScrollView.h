/// A window onto a larger inner container, moved by finger and wheel.
#pragma once

#include "base/Signal.h"
#include "engine/Easing.h"
#include "engine/Layout.h"

namespace ironshoal {

enum class Direction { HORIZONTAL, VERTICAL, BOTH, NONE };

enum class ScrollEvent {
    Scrolling,
    // The content has met that end of its range, or is being pushed against it.
    ScrollToTop,
    ScrollToBottom,
    ScrollToLeft,
    ScrollToRight,
    // It went past that end and now springs back; once for each gesture.
    BounceTop,
    BounceBottom,
    BounceLeft,
    BounceRight,
};

/// Children go into the inner container, which is never smaller than the view. The container's y is 0 while the
/// content's bottom shows and negative otherwise; its x is 0 while the left end shows and negative otherwise.
class ScrollView : public Layout {
public:
    explicit ScrollView(Direction direction = Direction::VERTICAL);

    /// What the player's finger, its momentum and the wheel do. Moves made by code raise none of these.
    Signal<ScrollEvent> scrolled;
    /// Any move of the inner container by the view, whoever caused it.
    Signal<> moved;

    using Layout::addChild;
    void addChild(const Ref<Node>& child) override;
    void removeAllChildren() override;
    Ref<Node> getChildByName(std::string_view name) const override;
    void setSize(Size size) override;

    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    void setBounceEnabled(bool bounces) { bounces_ = bounces; }
    void setInertiaScrollEnabled(bool inertia) { inertia_ = inertia; }
    /// A locked view holds still, while its children can be tapped as ever.
    void setLocked(bool locked);
    bool isLocked() const { return locked_; }
    bool isDragging() const { return dragging_; }

    const Ref<Layout>& getInnerContainer();
    Size getInnerContainerSize() { return getInnerContainer()->getSize(); }
    /// The content's top left corner stays where it is, as far as the new range allows.
    void setInnerContainerSize(Size size);
    Vec2 getInnerPosition() { return getInnerContainer()->getPosition(); }
    /// Moves the container anywhere, without disturbing a drag or a fling.
    void setInnerPosition(Vec2 position);

    /// Stops any motion and goes to the nearest position in range: at once, or over `seconds`.
    void scrollTo(Vec2 position, double seconds = 0, Easing easing = ease::exponentialOut);
    /// 0 is the top or the left end of the range, 100 the other.
    void scrollToPercent(double percent, double seconds = 0, Easing easing = ease::exponentialOut);
    void scrollToTop(double seconds = 0) { scrollToPercent(0, seconds); }
    void scrollToBottom(double seconds = 0) { scrollToPercent(100, seconds); }
    /// Scrolls just far enough to show a node of the content.
    void scrollIntoView(const Node& node, double seconds = 0);
    void stopScrolling();

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool followsChildTouches() const override { return true; }
    bool onWheel(Vec2 point, float steps) override;

    /// The finger has let go of a drag at this speed, in units a frame.
    virtual void onRelease(Vec2 velocity);
    /// Brings the content's layout up to date, if it is not.
    virtual void settleContent() {}
    virtual void onContentResized() {}
    virtual void onContentRemoved(Node&) {}

    Layout& inner() const { return *inner_; }

private:
    class Container;

    Vec2 along(Vec2 offset) const;
    Vec2 lowestPosition() const;
    Vec2 nearestInRange(Vec2 position) const;
    Vec2 overshoot() const;
    void place(Vec2 position);
    void push(Vec2 offset);
    void announceEdges(Vec2 beyond, ScrollEvent topEvent);
    void beginDrag(const Touch& touch);
    void trackFinger();
    void coast();
    void endDrag(Vec2 velocity);

    Ref<Layout> inner_;
    Ref<Action> motion_;
    Size contentSize_;
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    std::optional<int> finger_;
    Direction direction_;
    bool bounces_ = false;
    bool inertia_ = true;
    bool locked_ = false;
    bool dragging_ = false;
    bool coasting_ = false;
    bool bounceAnnounced_ = false;
};

} // namespace ironshoal
