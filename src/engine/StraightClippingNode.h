/// Shows its children on one side of the straight edge of a stencil image.
#pragma once

#include "engine/Sprite.h"

namespace ironshoal {

/// For a stencil that is opaque either above or below a line from its left side to its right. It cuts the triangles
/// themselves along that line, so unlike a `ClippingNode` it saves drawing and costs no pass of its own.
class StraightClippingNode : public Node {
public:
    /// The stencil shows a whole file and lies in this node's space. It cuts where its alpha is above the threshold.
    explicit StraightClippingNode(Ref<Sprite> stencil, float alphaThreshold = 0.05F)
        : stencil_(std::move(stencil)), alphaThreshold_(alphaThreshold) {}

    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    /// With the clear side on its left.
    Edge findEdge() const;

    Ref<Sprite> stencil_;
    float alphaThreshold_;
    std::optional<Edge> edge_;
};

} // namespace ironshoal
