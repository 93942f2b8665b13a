#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"

namespace ironshoal {

void registerWorldScreens(Registry&) {}

} // namespace ironshoal
