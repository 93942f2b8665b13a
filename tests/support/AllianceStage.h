/// Puts the player into, or out of, an alliance's screens.
#pragma once

#include "app/data/player/Player.h"
#include "command/windows/SocialWindows.h"
#include "framework/window/WindowManager.h"
#include "server/Server.h"
#include "server/alliance/Alliance.h"
#include "support/ArmyStage.h"
#include "support/Driver.h"

namespace ironshoal {

/// Logs in with the sample base, but without its alliance.
inline void loginAsOutsider(Driver& game) {
    game.login();
    arrangeOnServer(game, server::leaveAlliance);
}

} // namespace ironshoal
