/// The life of the city: patrol robots, clouds, a launch flash and a helicopter, none of which means anything.
#pragma once

namespace ironshoal {

class Node;

namespace CityEffectManager {

/// The effects become children of the map, and end with it.
void beganAllEffect(Node& map);

} // namespace CityEffectManager
} // namespace ironshoal
