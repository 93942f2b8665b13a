/// The root of everything on the screen.
#pragma once

#include "engine/Node.h"

namespace ironshoal {

/// A scene is as large as the design space.
class Scene : public Node {
public:
    Scene();
};

} // namespace ironshoal
