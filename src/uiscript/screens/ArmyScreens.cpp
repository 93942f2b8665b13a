#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"

namespace ironshoal {

void registerArmyScreens(Registry&) {}

} // namespace ironshoal
