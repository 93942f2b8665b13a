/// Sets the stage for the bag, the shop, the tasks and the daily awards.
#pragma once

#include "framework/display.h"
#include "server/activities/Activities.h"
#include "server/buffs/Buffs.h"
#include "server/core/Calendar.h"
#include "server/player/Profile.h"
#include "server/player/Status.h"
#include "support/ArmyStage.h"

namespace ironshoal {

/// Logs in while the first activity with this service runs, and no other.
inline void loginDuring(Driver& game, ActivityService service) {
    game.login();
    const int sid = std::ranges::find(gameTables().activity_config, service, &ActivityRow::type)->sid;
    arrangeOnServer(game, [sid](server::Context& context) {
        context.store().edit<server::Activities>().listed = {{sid, 1, context.now(), server::DAY}};
    });
    game.restart();
    game.login();
}

} // namespace ironshoal
