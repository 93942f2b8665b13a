/*
 * Registers the scenes from the logo to the login, and the windows of the system menu.
 */
#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"
#include "uiscript/scene/LogoScene.h"
#include "uiscript/scene/login/LoadingScene.h"
#include "uiscript/scene/login/LoginScene.h"
#include "uiscript/scene/login/NewPlayerScene.h"
#include "uiscript/scene/login/StartScene.h"
#include "uiscript/window/system/SystemMenu.h"

namespace ironshoal {

void registerStartScreens(Registry& registry) {
    registry.addScene<LogoScene>(scenes::LogoScene);
    registry.addScene<StartScene>(scenes::StartScene);
    registry.addScene<LoadingScene>(scenes::LoadingScene);
    // No server is given here, and a LoginScene made without one falls back on the record's.
    // LoginScene::logOut goes past this key and creates the scene itself, since it may have a
    // server to hand over.
    registry.addScene<LoginScene>(scenes::LoginScene);
    registry.addScene<NewPlayerScene>(scenes::NewPlayerScene);

    registry.addWindow<systemMainWindow>(windows::systemMainWindow);
    registry.addWindow<systemGameWindow>(windows::systemGameWindow);
    registry.addWindow<systemNoticeWindow>(windows::systemNoticeWindow);
    // LoginScene opens this one to let the user choose a server.
    registry.addWindow<systemServerWindow>(windows::systemServerWindow);
    registry.addWindow<systemBindWindow>(windows::systemBindWindow);
    registry.addWindow<systemConsumeWindow>(windows::systemConsumeWindow);
}

} // namespace ironshoal
