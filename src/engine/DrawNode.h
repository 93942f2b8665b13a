/// Smooth lines and dots in the node's own space.
#pragma once

#include "engine/Node.h"

namespace ironshoal {

class DrawNode : public Node {
public:
    void drawDot(Vec2 center, float radius, Color color) { drawSegment(center, center, radius, color); }
    /// With round ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    /// Joins the points in order; a single point is a dot.
    void drawWireframe(std::span<const Vec2> points, float width = 1, Color color = COLOR_WHITE, bool closed = false);
    void clear();

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Segment {
        Vec2 from;
        Vec2 to;
        float radius;
        Color color;
    };

    std::vector<Segment> segments_;
};

} // namespace ironshoal
