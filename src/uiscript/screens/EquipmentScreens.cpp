#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"

namespace ironshoal {

void registerEquipmentScreens(Registry&) {}

} // namespace ironshoal
