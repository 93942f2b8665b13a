/*
 * Pictures the animation scene 1.2 seconds after entry, and the main scene at login.
 */
#include "framework/ScreenKey.h"
#include "gallery/Gallery.h"

namespace ironshoal {

SHOT(AnimationScene) {
    game.login();
    display::enterScene(scenes::AnimationScene);
    game.advance(1.2);
}

SHOT(MainScene) {
    game.login();
}

} // namespace ironshoal
