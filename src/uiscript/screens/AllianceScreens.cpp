#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"

namespace ironshoal {

void registerAllianceScreens(Registry&) {}

} // namespace ironshoal
