/// Puts the player into, or out of, an alliance's screens.
#pragma once

#include "app/data/player/Player.h"
#include "command/windows/SocialWindows.h"
#include "framework/window/WindowManager.h"
#include "server/Server.h"
#include "server/alliance/Alliance.h"
#include "support/Driver.h"

namespace ironshoal {

/// Changes the player's side of the server, and lets the pushes arrive.
inline void stageAlliance(Driver& game, const std::function<void(server::Context&)>& work) {
    game.server().server().act(Player::getInstance().id(), work);
    game.settle();
}

/// Logs in with the sample base, but without its alliance.
inline void loginAsOutsider(Driver& game) {
    game.login();
    stageAlliance(game, server::leaveAlliance);
}

} // namespace ironshoal
