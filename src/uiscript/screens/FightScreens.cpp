#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"
#include "uiscript/scene/fight/fightScene.h"

namespace ironshoal {

void registerFightScreens(Registry& registry) {
    registry.addWindow<fightScene>(windows::fightScene);
}

} // namespace ironshoal
