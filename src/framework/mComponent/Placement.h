/// Placing a node that somebody else made, whatever its anchor and scale.
#pragma once

#include "engine/Node.h"

namespace ironshoal {

/// Puts the centre of the node's box on a point of its parent's space.
inline void centerAt(Node& node, Vec2 point) {
    node.setPosition(node.getPosition() + point - node.getBoundingBox().center());
}

} // namespace ironshoal
