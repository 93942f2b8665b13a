/// Arranges what the main scene's bars and columns show.
#pragma once

#include "framework/Keys.h"
#include "server/buffs/Buffs.h"
#include "server/player/Profile.h"
#include "server/tasks/Tasks.h"
#include "support/ArmyStage.h"
#include "uiscript/view/main/OpenSystemPopwindow.h"

namespace ironshoal {

inline constexpr int STAGED_ATTACKER = 77;
inline const RequestMatch LOOK_AT_FLEET{Port::MAP_DATA, 8};

inline void stageAttack(Driver& game, int fleetId, int seconds) {
    arrangeOnServer(game, [&](server::Context& context) {
        const auto& player = Player::getInstance();
        addWarning(
            context,
            {STAGED_ATTACKER, fleetId, {player.x(), player.y()}, "Embercrest", player.name(), context.now() + seconds});
    });
}

/// The staged attacker has no fleet on the server, so the look at it is answered here: stacks in slots 0 and 4.
inline void answerLookAtFleet(Driver& game) {
    ByteBuffer reply;
    server::writeFormation(reply.writeShort(0), {{10001, 20, 0}, {10022, 15, 4}});
    game.server().answer(LOOK_AT_FLEET, reply.bytes());
}

inline void stageTasks(Driver& game, const std::vector<server::Task>& tasks) {
    arrangeOnServer(game, [&](server::Context& context) {
        context.state<server::Tasks>().main = tasks;
        pushMainTasks(context);
    });
}

inline void stageAnnounced(const std::string& list) {
    display::saveKey(Player::getInstance().getInstanceCode(SystemAnnouncer::ANNOUNCED_KEY), list);
}

} // namespace ironshoal
