/*
 * Ties the building, base status and buff windows to their keys in the registry.
 */
#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"
#include "uiscript/window/baseStatus/BaseStatusWindow.h"
#include "uiscript/window/baseStatus/BuffShowWindow.h"
#include "uiscript/window/build/BuildSourceChooseWindow.h"
#include "uiscript/window/build/BuildingWindows.h"
#include "uiscript/window/build/MISOWindow.h"

namespace ironshoal {

// Classes such as BuildBaseWindow and BuildTechnologyWindow have no include of their own name
// above; a new window has to be declared by one of the included headers before it can be named
// here.
void registerBuildingScreens(Registry& registry) {
    registry.addWindow<BaseStatusWindow>(windows::BaseStatusWindow);
    registry.addWindow<BuffShowWindow>(windows::BuffShowWindow);
    registry.addWindow<BuildBaseWindow>(windows::BuildBaseWindow);
    registry.addWindow<BuildMachineWindow>(windows::BuildMachineWindow);
    registry.addWindow<BuildProduceWindow>(windows::BuildProduceWindow);
    registry.addWindow<BuildRemouldWindow>(windows::BuildRemouldWindow);
    registry.addWindow<BuildSourceChooseWindow>(windows::BuildSourceChooseWindow);
    registry.addWindow<BuildSourceWindow>(windows::BuildSourceWindow);
    registry.addWindow<BuildTechnologyWindow>(windows::BuildTechnologyWindow);
    registry.addWindow<MISOWindow>(windows::MISOWindow);
}

} // namespace ironshoal
