/*
 * Shapes are kept as segments and replayed at every draw until cleared; each change invalidates
 * the node so that it shows.
 */
#include "engine/DrawNode.h"

#include "engine/Renderer.h"

namespace ironshoal {

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    segments_.push_back({from, to, radius, color});
    invalidate();
}

void DrawNode::drawWireframe(std::span<const Vec2> points, float width, Color color, bool closed) {
    for (std::size_t index = 1; index < points.size(); ++index) {
        drawSegment(points[index - 1], points[index], width / 2, color);
    }
    // A single point is both back and front, which makes the dot. No points draw nothing, closed
    // or not.
    if (points.size() == 1 || (closed && !points.empty())) {
        drawSegment(points.back(), points.front(), width / 2, color);
    }
}

void DrawNode::clear() {
    segments_.clear();
    invalidate();
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    for (const auto& [from, to, radius, color] : segments_) {
        renderer.drawSegment(from, to, radius, color, state);
    }
}

} // namespace ironshoal
