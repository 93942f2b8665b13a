/*
 * Hands the renderer two callbacks, one that draws the children and one that draws the stencil.
 */
#include "engine/ClippingNode.h"

#include "engine/Renderer.h"

namespace ironshoal {

ClippingNode::ClippingNode(Ref<Sprite> stencil, float alphaThreshold)
    : stencil_(std::move(stencil)), alphaThreshold_(alphaThreshold) {}

void ClippingNode::visit(Renderer& renderer, const DrawState& parent) {
    if (isVisible()) {
        // The stencil is no child, so this node's transform is passed to it explicitly.
        renderer.masked([&] { Node::visit(renderer, parent); },
                        [&] { stencil_->visit(renderer, {parent.transform * toParent()}); }, alphaThreshold_);
    }
}

} // namespace ironshoal
