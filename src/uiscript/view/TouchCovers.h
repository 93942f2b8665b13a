/// What stands over a map and takes touches, as boxes on the screen: a name on the map must stand clear of them.
#pragma once

#include "engine/Node.h"

namespace ironshoal {

/// Adds the boxes on the screen of what takes touches at or under a shown node, each with all that it draws, as far as
/// clipping lets it be seen.
void addTouchableBoxes(const Node& node, Rect within, std::vector<Rect>& boxes);

} // namespace ironshoal
