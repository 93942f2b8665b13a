/*
 * Lets a sprite on a map be tapped while the same touch can still drag the map. A touch must pass
 * the box and the outline, then claim the gesture from the nearest scroll view above. When it
 * ends, the claim is given back and the view's state decides between a tap and a cancel. Without
 * such a view the sprite takes touches as usual.
 */
#include "framework/mComponent/TouchSpriteNode.h"

#include "framework/mComponent/TouchesScrollView.h"

namespace ironshoal {

namespace {

/// The even-odd rule. An edge includes its lower end only, so a point level with a corner is counted once.
bool encloses(std::span<const Vec2> outline, Vec2 point) {
    bool inside = false;
    // Starting from the last corner closes the outline. It must not be empty, which hitTest checks
    // first.
    for (Vec2 from = outline.back(); const Vec2 to : outline) {
        const bool crossesLevel = (from.y <= point.y) != (to.y <= point.y);
        // Counts the edges that cross the point's level to its right. In a square from (0, 0) to
        // (10, 10), the point (4, 5) has one at x = 10, so it is inside. Testing crossesLevel
        // first also rules out a division by zero on level edges.
        if (crossesLevel && (point.y - from.y) * (to.x - from.x) / (to.y - from.y) + from.x > point.x) {
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

} // namespace

void TouchSpriteNode::init() {
    Sprite::init();
    setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    // The touch has to reach the map as well, or a drag could not start on a sprite.
    setSwallowTouches(false);
    onTap(handler(this, [this] { touchEnded(); }));
}

bool TouchSpriteNode::hitTest(Vec2 point) const {
    return Sprite::hitTest(point) && (points_.empty() || encloses(points_, convertToNodeSpace(point)));
}

bool TouchSpriteNode::onTouchBegan(const Touch& touch) {
    TouchesScrollView* view = findView();
    // The claim comes first, so a sprite that is refused does not react to the press at all.
    return (!view || view->claimTap(shared_from_this())) && Sprite::onTouchBegan(touch);
}

void TouchSpriteNode::onTouchEnded(const Touch& touch) {
    TouchesScrollView* view = findView();
    if (view) {
        view->releaseTap();
    }
    // Giving back the claim leaves isMoving untouched, but the view's endGesture clears it, so it
    // has to be asked before that.
    if (view && view->isMoving()) {
        Sprite::onTouchCancelled(touch);
    } else {
        Sprite::onTouchEnded(touch);
    }
}

void TouchSpriteNode::onTouchCancelled(const Touch& touch) {
    if (TouchesScrollView* view = findView()) {
        view->releaseTap();
    }
    Sprite::onTouchCancelled(touch);
}

TouchesScrollView* TouchSpriteNode::findView() const {
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* view = dynamic_cast<TouchesScrollView*>(ancestor)) {
            return view;
        }
    }
    return nullptr;
}

} // namespace ironshoal
