/*
 * Stages the settings windows, with and without arguments. Login comes first in each entry, and
 * the window is shown last, over a logged-in game.
 */
#include "app/connect/ConnectManager.h"
#include "app/connect/login/LoginConnects.h"
#include "command/windows/SystemWindows.h"
#include "gallery/Gallery.h"

namespace ironshoal {

SHOT(systemMainWindow) {
    game.login();
    display::showWindow(windows::systemMainWindow);
}

SHOT(systemGameWindow) {
    game.login();
    display::showWindow(windows::systemGameWindow);
}

SHOT(systemNoticeWindow) {
    game.login();
    display::showWindow(windows::systemNoticeWindow);
}

SHOT(systemServerWindow) {
    game.login();
    display::showWindow(windows::systemServerWindow);
}

SHOT(systemServerWindow_all) {
    game.login();
    display::showWindow(windows::systemServerWindow, {ServerArguments::Local});
}

SHOT(systemBindWindow) {
    game.login();
    display::showWindow(windows::systemBindWindow);
}

SHOT(systemBindWindow_bound) {
    game.login();
    // The account is bound by a request of its own, and settle() comes before the window is shown,
    // so that the window opens on the bound state and not on the form of the entry above.
    ConnectManager::connect<MailBindContent>("aurora@example.com", "high tide");
    game.settle();
    display::showWindow(windows::systemBindWindow);
}

SHOT(systemConsumeWindow) {
    game.login();
    display::showWindow(windows::systemConsumeWindow);
}

} // namespace ironshoal
