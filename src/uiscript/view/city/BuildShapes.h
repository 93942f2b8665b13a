/// Where each kind of building can be tapped and where it glows, measured from the bottom left of its picture.
#pragma once

#include "app/config/GameConstants.h"
#include "base/Geometry.h"

#include <vector>

namespace ironshoal {

std::vector<Vec2> touchOutlineOf(BuildingKind kind);
Vec2 glowPointOf(BuildingKind kind);

} // namespace ironshoal
