#include "uiscript/scene/login/LoginScene.h"

#include "app/login/LoginManager.h"

namespace ironshoal {

void LoginScene::init() {
    TitleScene::init();
    LoginManager::getInstance().reset();
}

} // namespace ironshoal
