/// Finds an overlay by looking at the running scene, so that no record of it can outlast the scene.
#pragma once

#include "engine/Director.h"

namespace ironshoal {

/// The running scene's direct children of that class, from the back to the front.
template <class T>
std::vector<Ref<T>> findSceneChildren() {
    std::vector<Ref<T>> found;
    if (const auto& scene = Director::getInstance().getRunningScene()) {
        for (const auto& child : scene->getChildren()) {
            if (auto match = std::dynamic_pointer_cast<T>(child)) {
                found.push_back(std::move(match));
            }
        }
    }
    return found;
}

/// The first of them, or null.
template <class T>
Ref<T> findSceneChild() {
    const auto found = findSceneChildren<T>();
    return found.empty() ? nullptr : found.front();
}

/// With no scene running, the overlay is never shown.
inline void addSceneChild(const Ref<Node>& overlay, int zOrder) {
    if (const auto& scene = Director::getInstance().getRunningScene()) {
        scene->addChild(overlay, zOrder);
    }
}

} // namespace ironshoal
