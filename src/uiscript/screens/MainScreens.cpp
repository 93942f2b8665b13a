#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"
#include "uiscript/scene/AnimationScene.h"
#include "uiscript/scene/MainScene.h"

namespace ironshoal {

void registerMainScreens(Registry& registry) {
    registry.addScene<AnimationScene>(scenes::AnimationScene);
    registry.addScene<MainScene>(scenes::MainScene);
}

} // namespace ironshoal
