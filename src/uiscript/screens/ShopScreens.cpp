#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"

namespace ironshoal {

void registerShopScreens(Registry&) {}

} // namespace ironshoal
