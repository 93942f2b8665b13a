/*
 * Gathers touches into one gesture that lasts from the first finger down to the last one up. One
 * finger drags after a small threshold, two fingers pinch, and the wheel zooms; all of them end in
 * the derived view's excuteMove and excuteScale, which apply the limits. The gesture's points also
 * decide whether a sprite on the map may still claim a tap.
 */
#include "framework/mComponent/TouchesScrollView.h"

#include <cmath>

namespace ironshoal {

namespace {

constexpr float DRAG_THRESHOLD = 8;
constexpr float PINCH_THRESHOLD = 3;
constexpr double STEPS_PER_NOTCH = 2;

} // namespace

void TouchesScrollView::init() {
    Node::init();
    setAllTouchesEnabled(true);
}

void TouchesScrollView::onExit() {
    Node::onExit();
    // Otherwise a finger that was down on leaving could stay in the count, and its tap claim with
    // it.
    endGesture();
}

bool TouchesScrollView::claimTap(const Ref<Node>& target) {
    // The holder is a weak reference, so a target that has been destroyed does not block the next
    // claim.
    if (isMoving() || !tapHolder_.expired()) {
        return false;
    }
    tapHolder_ = target;
    return true;
}

void TouchesScrollView::onTouches(TouchEventType phase, std::span<const Touch> touches) {
    if (phase == TouchEventType::began) {
        fingersDown(touches);
    } else if (phase == TouchEventType::moved) {
        fingersMoved(touches);
    } else if ((fingerCount_ -= std::ssize(touches)) <= 0) {
        endGesture();
    }
}

bool TouchesScrollView::onWheel(Vec2 point, float steps) {
    if (movable_) {
        zoomAbout(point, steps * STEPS_PER_NOTCH * scaleSteep_);
    }
    return movable_;
}

void TouchesScrollView::fingersDown(std::span<const Touch> touches) {
    fingerCount_ += std::ssize(touches);
    for (const Touch& touch : touches) {
        if (!startPoint_) {
            // The first finger sets the start and the second the baseline; further fingers just
            // add to the count.
            startPoint_ = touch.location;
        } else if (!pinchBaseline_) {
            pinchBaseline_ = (touch.location - *startPoint_).lengthSquared();
        }
    }
}

void TouchesScrollView::fingersMoved(std::span<const Touch> touches) {
    if (!movable_) {
        return;
    }
    // The baseline stays until the whole gesture ends, so lifting one finger of a pinch does not
    // turn the other into a drag.
    if (pinchBaseline_ && touches.size() >= 2) {
        pinch(touches[0].location, touches[1].location);
    } else if (!pinchBaseline_ && startPoint_ && touches.size() == 1) {
        drag(touches[0].location);
    }
}

void TouchesScrollView::drag(Vec2 point) {
    const Vec2 travelled = point - *startPoint_;
    // The move that passes the threshold sets lastPoint_ without scrolling, so the map does not
    // jump. From x = 100, a move to 105 does nothing, 109 begins the drag, and 112 scrolls by 3.
    if (lastPoint_) {
        expressScroll(point, *lastPoint_);
    } else if (std::max(std::abs(travelled.x), std::abs(travelled.y)) < DRAG_THRESHOLD) {
        return;
    }
    lastPoint_ = point;
}

void TouchesScrollView::pinch(Vec2 first, Vec2 second) {
    const float spread = (first - second).lengthSquared();
    const float change = spread - *pinchBaseline_;
    // The values are squared distances, so the threshold means a change of more than 9 in the
    // square: from 100 to 100.1 apart it is about 20 and counts. The baseline moves with a counted
    // step only, so smaller changes add up.
    if (std::sqrt(std::abs(change)) > PINCH_THRESHOLD) {
        pinchBaseline_ = spread;
        zoomAbout((first + second) / 2, change > 0 ? scaleSteep_ : -scaleSteep_);
    }
}

void TouchesScrollView::zoomAbout(Vec2 point, double change) {
    if (!container) {
        return;
    }
    // Taken before scaling, to know which spot of the map lies under the point. Afterwards the
    // view moves by the distance that spot has drifted, which stays right when excuteScale limits
    // the scale.
    const Vec2 pointOfMap = container->convertToNodeSpace(point);
    excuteScale(currentScale_ + change);
    expressScroll(point, container->convertToWorldSpace(pointOfMap));
}

void TouchesScrollView::endGesture() {
    fingerCount_ = 0;
    startPoint_.reset();
    lastPoint_.reset();
    pinchBaseline_.reset();
    releaseTap();
}

} // namespace ironshoal
