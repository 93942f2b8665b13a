/*
 * Registers the favourites window and the PeekReportWindow, which sendScout opens with the report
 * once the reply is in.
 */
#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"
#include "uiscript/window/world/FavoriteWindow.h"
#include "uiscript/window/world/PeekReportWindow.h"

namespace ironshoal {

void registerWorldScreens(Registry& registry) {
    registry.addWindow<FavoriteWindow>(windows::FavoriteWindow);
    registry.addWindow<PeekReportWindow>(windows::PeekReportWindow);
}

} // namespace ironshoal
