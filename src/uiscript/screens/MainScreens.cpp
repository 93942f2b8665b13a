#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"

namespace ironshoal {

void registerMainScreens(Registry&) {}

} // namespace ironshoal
