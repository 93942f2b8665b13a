#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"

namespace ironshoal {

void registerActivityScreens(Registry&) {}

} // namespace ironshoal
