/*
 * Registers the bag, task, daily award, recharge and VIP windows under their keys.
 */
#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"
#include "uiscript/window/VipWindow.h"
#include "uiscript/window/activity/daily/DailyAwardWindows.h"
#include "uiscript/window/prop/propMainWindow.h"
#include "uiscript/window/recharge/rachargeWindow.h"
#include "uiscript/window/task/taskMainWindow.h"

namespace ironshoal {

void registerShopScreens(Registry& registry) {
    registry.addWindow<propMainWindow>(windows::propMainWindow);
    registry.addWindow<taskMainWindow>(windows::taskMainWindow);
    // A single class in spite of its plural name, and so a single key.
    registry.addWindow<DailyAwardWindows>(windows::DailyAwardWindows);
    registry.addWindow<rachargeWindow>(windows::rachargeWindow);
    registry.addWindow<VipWindow>(windows::VipWindow);
}

} // namespace ironshoal
