/*
 * Asks the director for its size once, when it is built.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace ironshoal {

Scene::Scene() : Node(Director::getInstance().getDesignSize()) {}

} // namespace ironshoal
