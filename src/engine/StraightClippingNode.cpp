/*
 * Finds a stencil's straight edge from its first and last pixel columns and has the renderer cut
 * the children along it. The edge is found on the first visit and then kept, so the stencil must
 * have its image, size and place by then.
 */
#include "engine/StraightClippingNode.h"

#include "engine/Renderer.h"

namespace ironshoal {

void StraightClippingNode::visit(Renderer& renderer, const DrawState& parent) {
    if (!edge_) {
        edge_ = findEdge();
    }
    const Transform toScreen = parent.transform * toParent();
    renderer.leftOf(toScreen.apply(edge_->from), toScreen.apply(edge_->to), [&] { Node::visit(renderer, parent); });
}

StraightClippingNode::Edge StraightClippingNode::findEdge() const {
    constexpr int CHANNELS = 4;
    const SpriteFrame& frame = stencil_->getSpriteFrame();
    const Bitmap image = frame ? Bitmap::load(frame.texture->file) : Bitmap();
    if (image.pixels.empty()) {
        return {};
    }
    const auto cuts = [&](int x, int y) {
        // The last of a pixel's four bytes is its alpha; at a threshold of 0.05, 13 is the lowest
        // that cuts.
        return image.pixels[(y * image.width + x + 1) * CHANNELS - 1] > alphaThreshold_ * 255;
    };
    const bool cutsTop = cuts(0, 0);
    const auto edgeIn = [&](int x) {
        int y = 0;
        while (y < image.height && cuts(x, y) == cutsTop) {
            ++y;
        }
        const Size size = stencil_->getSize();
        // Rows count down from the top while y points up, hence the subtraction.
        return stencil_->toParent().apply(
            Vec2(size.w * (x + 0.5) / image.width, size.h * (image.height - y) / image.height));
    };
    const Vec2 left = edgeIn(0);
    const Vec2 right = edgeIn(image.width - 1);
    return cutsTop ? Edge{right, left} : Edge{left, right};
}

} // namespace ironshoal
