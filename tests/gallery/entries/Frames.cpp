#include "command/windows/ActivityWindows.h"
#include "command/windows/SocialWindows.h"
#include "command/windows/SystemWindows.h"
#include "framework/display.h"
#include "gallery/Gallery.h"

namespace ironshoal {

// The frames are shown as the game's windows wear them, with their own titles, tabs and pages.

SHOT(LogoScene) {
    display::enterScene(scenes::LogoScene);
}

SHOT(baseEmptyWindow) {
    gallery::open(game, windows::systemMainWindow);
}

SHOT(baseTwoMenuWindow) {
    gallery::open(game, windows::propMainWindow);
    game.tap("second_2");
}

SHOT(baseThreeMenuWindow) {
    gallery::open(game, windows::mailMainWindow);
    game.tap("button_page_2");
}

} // namespace ironshoal
