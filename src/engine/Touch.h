/// One finger on the screen. The mouse's left button is finger 0.
#pragma once

#include "base/Geometry.h"

namespace ironshoal {

enum class TouchEventType { began, moved, ended, canceled };

/// All points are in the design space of the screen.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

} // namespace ironshoal
