#include "framework/ScreenKey.h"
#include "gallery/Gallery.h"

namespace ironshoal {

SHOT(AnimationScene) {
    game.login();
    display::enterScene(scenes::AnimationScene);
}

SHOT(MainScene) {
    game.login();
}

} // namespace ironshoal
