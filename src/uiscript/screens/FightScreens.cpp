/*
 * Registers fightScene, PvpWindow and rankMainWindow by key; fightScene goes through addWindow
 * too, so it is a window to the registry and not a scene.
 */
#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"
#include "uiscript/scene/fight/fightScene.h"
#include "uiscript/window/pvp/PvpWindow.h"
#include "uiscript/window/rank/rankMainWindow.h"

namespace ironshoal {

void registerFightScreens(Registry& registry) {
    registry.addWindow<fightScene>(windows::fightScene);
    registry.addWindow<PvpWindow>(windows::PvpWindow);
    registry.addWindow<rankMainWindow>(windows::rankMainWindow);
}

} // namespace ironshoal
