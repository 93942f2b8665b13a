/*
 * Moves a large inner container behind a clipping window, by finger, wheel or code. A touch that
 * has gone far enough becomes a drag, each frame of the drag updates a velocity, and letting go
 * hands that velocity to a coasting step that slows it and springs back from the ends. Drag,
 * coasting and timed scroll share one motion handle, so the old motion is stopped before a new one
 * starts. On both axes the range runs from a lowest value, zero or negative, up to 0.
 */
#include "engine/ScrollView.h"

#include "engine/Action.h"
#include "engine/Director.h"

#include <cmath>

namespace ironshoal {
namespace {

/// How far a finger goes before its touch is a drag and no longer a tap.
constexpr float DRAG_THRESHOLD = 10;
constexpr float WHEEL_STEP = 90;
/// The share of a finger's movement that the content follows beyond its ends.
constexpr float OVERDRAG_SHARE = 0.45F;

// Motion, by the frame.
constexpr float FRICTION = 0.955F;
constexpr float FRICTION_BEYOND_END = 0.5F;
constexpr float SPRING = 0.2F;
constexpr float VELOCITY_MEMORY = 0.6F;
constexpr float MAX_SPEED = 90;
constexpr float REST_SPEED = 0.3F;
/// A touch on content that moves faster than this only stops it.
constexpr float TAPPABLE_SPEED = 4;

} // namespace

class ScrollView::Container : public Layout {
public:
    Container() { setCullsChildren(true); }

protected:
    void onChildResized(Node&) override {
        if (auto* view = static_cast<ScrollView*>(getParent())) {
            view->onContentResized();
        }
    }

    void onChildRemoved(Node& child) override {
        if (auto* view = static_cast<ScrollView*>(getParent())) {
            view->onContentRemoved(child);
        }
    }
};

ScrollView::ScrollView(Direction direction) : inner_(create<Container>()), direction_(direction) {
    // The view's own addChild would try to put the container into itself.
    Layout::addChild(inner_);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void ScrollView::addChild(const Ref<Node>& child) {
    inner_->addChild(child);
}

void ScrollView::removeAllChildren() {
    inner_->removeAllChildren();
}

Ref<Node> ScrollView::getChildByName(std::string_view name) const {
    return inner_->getChildByName(name);
}

// The container rises by what the view gains in height, so the same content stays at the view's
// top. When a view of 100 grows to 150 over 300 of content at y -200, y becomes -150, again the
// top of the range.
void ScrollView::setSize(Size size) {
    const float grown = size.h - getSize().h;
    Layout::setSize(size);
    inner_->setPositionY(inner_->getPosition().y + grown);
    setInnerContainerSize(contentSize_);
}

void ScrollView::setLocked(bool locked) {
    locked_ = locked;
    // A scroll begun by scrollTo has no velocity and runs on through the lock.
    if (locked && (dragging_ || velocity_ != Vec2())) {
        scrollTo(getInnerPosition());
    }
}

const Ref<Layout>& ScrollView::getInnerContainer() {
    settleContent();
    return inner_;
}

void ScrollView::setInnerContainerSize(Size size) {
    // Kept without the padding below, so that setSize can fit it anew: 60 of content fills a view
    // of 100, yet takes only 60 in a view of 50.
    contentSize_ = size;
    const Size innerSize{std::max(size.w, getSize().w), std::max(size.h, getSize().h)};
    const Vec2 position = inner_->getPosition() - Vec2(0, innerSize.h - inner_->getSize().h);
    inner_->setSize(innerSize);
    // While the content moves by itself or under a finger, it finds its own way back into range.
    place(bounces_ && (dragging_ || coasting_) ? position : nearestInRange(position));
}

void ScrollView::setInnerPosition(Vec2 position) {
    settleContent();
    place(position);
}

void ScrollView::scrollTo(Vec2 position, double seconds, Easing easing) {
    stopScrolling();
    const Vec2 from = getInnerPosition();
    const Vec2 to = nearestInRange(position);
    if (seconds <= 0) {
        place(to);
        return;
    }
    // The range can change while this runs, so each step is clamped again. At share 1 the exact
    // target avoids a rounding error.
    const auto follow = [=, this](double share) {
        place(nearestInRange(share == 1 ? to : from + (to - from) * share));
    };
    motion_ = runAction(action::tween(seconds, handler(this, follow), easing));
}

void ScrollView::scrollToPercent(double percent, double seconds, Easing easing) {
    // Read first, because it settles the content and so may change the size that lowestPosition
    // measures.
    const Vec2 from = getInnerPosition();
    const Vec2 lowest = lowestPosition();
    const Vec2 to{lowest.x * percent / 100, lowest.y * (1 - percent / 100)};
    scrollTo(from - along(from) + along(to), seconds, easing);
}

void ScrollView::scrollIntoView(const Node& node, double seconds) {
    const Vec2 from = getInnerPosition();
    // The node's box in the view's own space. In a view 100 wide, a node from 80 to 130 gives a
    // shift of -30, and one wholly in sight gives 0.
    const Rect box = toWorld().inverse().apply(node.getWorldBox());
    // Of a node too large to show whole, the top left shows.
    const Vec2 shift{std::max(-box.x, std::min(0.0F, getSize().w - box.right())),
                     std::min(getSize().h - box.top(), std::max(0.0F, -box.y))};
    scrollTo(from + along(shift), seconds);
}

// Leaves finger_ set, so a finger that is still down can begin a new drag with its next move.
void ScrollView::stopScrolling() {
    stopAction(std::exchange(motion_, nullptr));
    velocity_ = {};
    dragging_ = coasting_ = false;
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (finger_) {
        return false;
    }
    finger_ = touch.id;
    if (coasting_ && velocity_.length() > TAPPABLE_SPEED) {
        beginDrag(touch);
    }
    return Layout::onTouchBegan(touch);
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const Vec2 location = convertToNodeSpace(touch.location);
    // Only movement along the scroll direction counts, so with Direction::NONE the distance stays
    // 0 and no drag begins.
    if (!dragging_ && !locked_ && along(location - convertToNodeSpace(touch.start)).length() >= DRAG_THRESHOLD) {
        beginDrag(touch);
    }
    if (dragging_) {
        Vec2 offset = along(location - convertToNodeSpace(touch.previous));
        // Recorded before the damping, so the release keeps the finger's full speed. Past an end,
        // 20 units of finger move the content by 9.
        draggedThisFrame_ += offset;
        const Vec2 beyond = overshoot();
        offset = {offset.x * (beyond.x != 0 ? OVERDRAG_SHARE : 1), offset.y * (beyond.y != 0 ? OVERDRAG_SHARE : 1)};
        push(offset);
    }
    Layout::onTouchMoved(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    finger_.reset();
    if (dragging_) {
        endDrag(inertia_ ? velocity_ : Vec2());
        // The base class sees a cancelled touch, so that the end of a drag does not pass for a
        // tap.
        Layout::onTouchCancelled(touch);
    } else {
        Layout::onTouchEnded(touch);
    }
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    finger_.reset();
    if (dragging_) {
        endDrag({});
    }
    Layout::onTouchCancelled(touch);
}

bool ScrollView::onWheel(Vec2, float steps) {
    if (locked_ || dragging_ || direction_ == Direction::NONE) {
        return false;
    }
    stopScrolling();
    const Vec2 offset =
        direction_ == Direction::HORIZONTAL ? Vec2(steps * WHEEL_STEP, 0) : Vec2(0, -steps * WHEEL_STEP);
    const Vec2 wanted = getInnerPosition() + offset;
    // With the lowest y at -100 and the content at -50, a step of 1 asks for -140. The content
    // stops at -100, and the -40 left over names the top edge.
    const Vec2 beyond = wanted - nearestInRange(wanted);
    place(wanted - beyond);
    scrolled.dispatchEvent(ScrollEvent::Scrolling);
    announceEdges(beyond, ScrollEvent::ScrollToTop);
    if (bounces_) {
        announceEdges(beyond, ScrollEvent::BounceTop);
    }
    return lowestPosition() != Vec2();
}

void ScrollView::onRelease(Vec2 velocity) {
    // Caps the speed but keeps the direction: a length of 120 is scaled by 0.75. The inner maximum
    // prevents a division by zero. Even a zero velocity has to coast, as content let go past an
    // end must still come back.
    velocity_ = velocity * std::min(1.0F, MAX_SPEED / std::max(velocity.length(), REST_SPEED));
    coasting_ = true;
    bounceAnnounced_ = false;
    motion_ = schedule(handler(this, &ScrollView::coast));
}

Vec2 ScrollView::along(Vec2 offset) const {
    const bool both = direction_ == Direction::BOTH;
    return {both || direction_ == Direction::HORIZONTAL ? offset.x : 0,
            both || direction_ == Direction::VERTICAL ? offset.y : 0};
}

Vec2 ScrollView::lowestPosition() const {
    return {std::min(0.0F, getSize().w - inner_->getSize().w), std::min(0.0F, getSize().h - inner_->getSize().h)};
}

Vec2 ScrollView::nearestInRange(Vec2 position) const {
    const Vec2 lowest = lowestPosition();
    return {std::clamp(position.x, lowest.x, 0.0F), std::clamp(position.y, lowest.y, 0.0F)};
}

Vec2 ScrollView::overshoot() const {
    return inner_->getPosition() - nearestInRange(inner_->getPosition());
}

void ScrollView::place(Vec2 position) {
    if (position != inner_->getPosition()) {
        inner_->setPosition(position);
        moved.dispatchEvent();
    }
}

void ScrollView::push(Vec2 offset) {
    const Vec2 wanted = getInnerPosition() + offset;
    const Vec2 inRange = nearestInRange(wanted);
    place(bounces_ ? wanted : inRange);
    scrolled.dispatchEvent(ScrollEvent::Scrolling);
    // A listener that has moved the content has dealt with the edge.
    if (inner_->getPosition() == (bounces_ ? wanted : inRange)) {
        announceEdges(wanted - inRange, ScrollEvent::ScrollToTop);
    }
}

void ScrollView::announceEdges(Vec2 beyond, ScrollEvent topEvent) {
    // In the order of the events: top, bottom, left, right.
    const std::array passed{(beyond.y < 0), (beyond.y > 0), (beyond.x > 0), (beyond.x < 0)};
    for (std::size_t edge = 0; edge < passed.size(); ++edge) {
        if (passed[edge]) {
            // Relies on both groups in ScrollEvent keeping this order: BounceTop + 2 is
            // BounceLeft.
            scrolled.dispatchEvent(static_cast<ScrollEvent>(static_cast<std::size_t>(topEvent) + edge));
        }
    }
}

void ScrollView::beginDrag(const Touch& touch) {
    stopScrolling();
    dragging_ = true;
    draggedThisFrame_ = {};
    motion_ = schedule(handler(this, &ScrollView::trackFinger));
    Director::getInstance().getTouches().capture(touch.id, *this);
}

void ScrollView::trackFinger() {
    // A steady 10 units a frame give 4, then 6.4, then 7.84. A resting finger adds nothing and the
    // velocity loses 40 percent a frame, so a pause before letting go takes the fling away.
    velocity_ = velocity_ * VELOCITY_MEMORY + std::exchange(draggedThisFrame_, {}) * (1 - VELOCITY_MEMORY);
}

void ScrollView::coast() {
    const Vec2 beyond = overshoot();
    velocity_ = {velocity_.x * (beyond.x != 0 ? FRICTION_BEYOND_END : FRICTION),
                 velocity_.y * (beyond.y != 0 ? FRICTION_BEYOND_END : FRICTION)};
    const Vec2 wanted = inner_->getPosition() + velocity_;
    const bool blocked = !bounces_ && nearestInRange(wanted) == inner_->getPosition();
    // Low speed alone is not enough to stop, since content turning round far past an end is slow
    // too.
    if (blocked || (velocity_.length() < REST_SPEED && beyond.length() < 1)) {
        stopScrolling();
        place(nearestInRange(inner_->getPosition()));
        return;
    }
    // The spring's pull is not stored in velocity_. With no speed left, content 50 past an end
    // goes to 40, then 32.
    push(velocity_ - beyond * SPRING);
    if (beyond != Vec2() && !std::exchange(bounceAnnounced_, true)) {
        announceEdges(beyond, ScrollEvent::BounceTop);
    }
}

// The velocity comes by value, because stopScrolling zeroes the member it may have been read from.
void ScrollView::endDrag(Vec2 velocity) {
    stopScrolling();
    onRelease(velocity);
}

} // namespace ironshoal
