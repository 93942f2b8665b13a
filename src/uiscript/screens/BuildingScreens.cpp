#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"

namespace ironshoal {

void registerBuildingScreens(Registry&) {}

} // namespace ironshoal
