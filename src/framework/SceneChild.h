/// Finds an overlay by looking at the running scene, so that no record of it can outlast the scene.
#pragma once

#include "engine/Director.h"

namespace ironshoal {

/// The running scene's first direct child of that class, or null.
template <class T>
Ref<T> findSceneChild() {
    if (const auto& scene = Director::getInstance().getRunningScene()) {
        for (const auto& child : scene->getChildren()) {
            if (auto found = std::dynamic_pointer_cast<T>(child)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace ironshoal
