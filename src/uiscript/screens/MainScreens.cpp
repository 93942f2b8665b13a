/*
 * Registers two scenes and two windows. addScene takes keys from scenes, as display::enterScene
 * does, and addWindow those from windows, as display::showWindow does, so the two calls are not
 * interchangeable.
 */
#include "uiscript/screens/Screens.h"

#include "command/windows/SystemWindows.h"
#include "framework/Registry.h"
#include "uiscript/scene/AnimationScene.h"
#include "uiscript/scene/MainScene.h"
#include "uiscript/window/HelpsystemWindow.h"
#include "uiscript/window/funguide/funguideMainWindow.h"

namespace ironshoal {

void registerMainScreens(Registry& registry) {
    registry.addScene<AnimationScene>(scenes::AnimationScene);
    registry.addScene<MainScene>(scenes::MainScene);
    registry.addWindow<HelpsystemWindow>(windows::HelpsystemWindow);
    registry.addWindow<funguideMainWindow>(windows::funguideMainWindow);
}

} // namespace ironshoal
