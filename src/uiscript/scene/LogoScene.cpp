/*
 * Picks the picture by the screen's shape and hangs the whole timetable on it: a single sequence
 * holds it, fades it and, after three seconds in all, changes the scene.
 */
#include "uiscript/scene/LogoScene.h"

#include "engine/Action.h"
#include "framework/DynamicImage.h"
#include "framework/display.h"

namespace ironshoal {

void LogoScene::init() {
    constexpr double SHOW_TIME = 2;
    constexpr double FADE_TIME = 1;
    SceneExtend::init();
    const auto logo = add<DynamicImage>(isTallDesign() ? "res/images/logo1136x640.png" : "res/images/logo960x640.png");
    logo->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    logo->runAction(action::sequence({
        action::delay(SHOW_TIME),
        action::fadeOut(FADE_TIME),
        action::call(handler(this, [] { display::enterScene(scenes::StartScene); })),
    }));
}

} // namespace ironshoal
