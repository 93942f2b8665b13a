/// Shows its children everywhere but where a stencil image is opaque.
#pragma once

#include "engine/Sprite.h"

namespace ironshoal {

/// The stencil is placed in this node's space but is not its child, and is never seen itself. Each such node costs a
/// pass over the whole screen, so keep them few.
class ClippingNode : public Node {
public:
    /// The stencil cuts where its alpha, from 0 to 1, is above the threshold.
    explicit ClippingNode(Ref<Sprite> stencil, float alphaThreshold = 0.05F);

    /// Call `stencilChanged` after moving it.
    const Ref<Sprite>& getStencil() const { return stencil_; }
    void stencilChanged() { invalidate(); }

    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    Ref<Sprite> stencil_;
    float alphaThreshold_;
};

} // namespace ironshoal
