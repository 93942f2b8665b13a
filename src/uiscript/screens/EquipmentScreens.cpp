/*
 * Links each equipment window, and the UniverseLabWindow, with the key under which the registry
 * knows it.
 */
#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"
#include "uiscript/window/enhancement/UniverseLabWindow.h"
#include "uiscript/window/equipment/EquipEnhancementWindow.h"
#include "uiscript/window/equipment/EquipLevelupWindow.h"
#include "uiscript/window/equipment/EquipListWindows.h"
#include "uiscript/window/equipment/EquipLotteryWindow.h"
#include "uiscript/window/equipment/EquipmentWindow.h"

namespace ironshoal {

// No window arguments are given here; callers of display::showWindow pass them with the key, as
// those of armyScene and ChatWindow do.
void registerEquipmentScreens(Registry& registry) {
    registry.addWindow<EquipmentWindow>(windows::EquipmentWindow);
    registry.addWindow<EquipStorageWindow>(windows::EquipStorageWindow);
    registry.addWindow<EquipWearWindow>(windows::EquipWearWindow);
    registry.addWindow<EquipEnhancementWindow>(windows::EquipEnhancementWindow);
    registry.addWindow<EquipLevelupWindow>(windows::EquipLevelupWindow);
    registry.addWindow<EquipLotteryWindow>(windows::EquipLotteryWindow);
    registry.addWindow<UniverseLabWindow>(windows::UniverseLabWindow);
}

} // namespace ironshoal
