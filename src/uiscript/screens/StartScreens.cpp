#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"
#include "uiscript/scene/LogoScene.h"

namespace ironshoal {

void registerStartScreens(Registry& registry) {
    registry.addScene<LogoScene>(scenes::LogoScene);
}

} // namespace ironshoal
