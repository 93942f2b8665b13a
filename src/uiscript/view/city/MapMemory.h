/// What the two island maps keep for the whole run, while their views come and go.
#pragma once

#include "base/Geometry.h"
#include "base/Service.h"

#include <optional>

namespace ironshoal {

struct MapCamera {
    /// Of the map's centre on the screen; nothing until the map has been shown.
    std::optional<Vec2> position;
    /// Starts below the least zoom, and so at it.
    double zoom = 0;
};

struct MapMemory : Service<MapMemory> {
    MapCamera city;
    MapCamera production;
    bool emptySiteTipShown = false;
};

} // namespace ironshoal
