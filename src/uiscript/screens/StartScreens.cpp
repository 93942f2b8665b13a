#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"
#include "uiscript/scene/LogoScene.h"
#include "uiscript/scene/login/LoadingScene.h"
#include "uiscript/scene/login/LoginScene.h"
#include "uiscript/scene/login/NewPlayerScene.h"
#include "uiscript/scene/login/StartScene.h"

namespace ironshoal {

void registerStartScreens(Registry& registry) {
    registry.addScene<LogoScene>(scenes::LogoScene);
    registry.addScene<StartScene>(scenes::StartScene);
    registry.addScene<LoadingScene>(scenes::LoadingScene);
    registry.addScene<LoginScene>(scenes::LoginScene);
    registry.addScene<NewPlayerScene>(scenes::NewPlayerScene);
}

} // namespace ironshoal
