/*
 * Binds the team windows and the two honour windows to the keys that open them.
 */
#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"
#include "uiscript/window/player/HonorWindow.h"
#include "uiscript/window/prop/HonourShopWindow.h"
#include "uiscript/window/team/manager/TeamShopWindow.h"
#include "uiscript/window/team/manager/TeamSignWindow.h"
#include "uiscript/window/team/manager/teamScienceWindow.h"
#include "uiscript/window/team/teamJoinWindow.h"
#include "uiscript/window/team/teamManageWindow.h"

namespace ironshoal {

void registerAllianceScreens(Registry& registry) {
    registry.addWindow<teamJoinWindow>(windows::teamJoinWindow);
    registry.addWindow<teamManageWindow>(windows::teamManageWindow);
    registry.addWindow<teamScienceWindow>(windows::teamScienceWindow);
    registry.addWindow<TeamSignWindow>(windows::TeamSignWindow);
    registry.addWindow<TeamShopWindow>(windows::TeamShopWindow);
    // HonorWindow and HonourShopWindow come from the player and prop folders, yet are filed with
    // the alliance. Their names differ in spelling, and each key follows its own class.
    registry.addWindow<HonorWindow>(windows::HonorWindow);
    registry.addWindow<HonourShopWindow>(windows::HonourShopWindow);
}

} // namespace ironshoal
