/*
 * Registers three screens that are named scenes but filed as windows, so they open through
 * display::showWindow, as PlaceCard::attack does with armyScene.
 */
#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"
#include "uiscript/scene/army/armyScene.h"
#include "uiscript/scene/battle/battleScene.h"
#include "uiscript/scene/battle/campaignScene.h"

namespace ironshoal {

void registerArmyScreens(Registry& registry) {
    registry.addWindow<armyScene>(windows::armyScene);
    registry.addWindow<campaignScene>(windows::campaignScene);
    registry.addWindow<battleScene>(windows::battleScene);
}

} // namespace ironshoal
