/// A sprite on a map that can be tapped, within an optional outline, without keeping the map from being dragged.
#pragma once

#include "engine/Sprite.h"

namespace ironshoal {

class TouchesScrollView;

/// Anchored at its bottom left. It stands anywhere below a `TouchesScrollView`, and a touch is a tap only if that view
/// has not begun to move.
class TouchSpriteNode : public Sprite {
public:
    using Sprite::Sprite;

    /// In the node's own space.
    void setPolygon(std::vector<Vec2> points) { points_ = std::move(points); }
    /// Whether a point of the screen lies within the box and the outline.
    bool hitTest(Vec2 point) const override;

protected:
    /// Runs for a tap, unless `onTap` has set another handler.
    virtual void touchEnded() {}

    void init() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    TouchesScrollView* findView() const;

    std::vector<Vec2> points_;
};

} // namespace ironshoal
