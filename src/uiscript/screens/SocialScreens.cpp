#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"

namespace ironshoal {

void registerSocialScreens(Registry&) {}

} // namespace ironshoal
