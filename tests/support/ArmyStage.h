/// Arranges things on the stand-in as the player, an army above all, and lets the client hear of them.
#pragma once

#include "app/config/GameTables.h"
#include "app/data/player/Player.h"
#include "server/world/Fleets.h"
#include "support/Driver.h"

namespace ironshoal {

/// Changes the player's side of the stand-in, and lets the pushes arrive.
inline void arrangeOnServer(Driver& game, const std::function<void(server::Context&)>& work) {
    game.server().server().act(Player::getInstance().id(), work);
    game.settle();
}

/// A copy of one of the player's records as the stand-in holds it now.
template <class T>
T peekOnServer(Driver& game) {
    T state;
    arrangeOnServer(game, [&](const server::Context& context) { state = context.peek<T>(); });
    return state;
}

inline void stageTroops(Driver& game, server::Tally home, server::Tally damaged = {}) {
    arrangeOnServer(game, [&](server::Context& context) {
        context.state<server::Army>().home = home;
        context.state<server::Army>().damaged = damaged;
        pushTroops(context);
    });
}

/// Replaces the fleets with one on each of these legs, each five minutes under way.
inline void stageFleets(Driver& game, const std::vector<server::Leg>& legs) {
    arrangeOnServer(game, [&](server::Context& context) {
        for (const auto& [id, fleet] : std::exchange(context.state<server::Fleets>().byId, {})) {
            pushFleet(context, id);
        }
        for (int id = 0; const server::Leg leg : legs) {
            server::Fleet& fleet = context.state<server::Fleets>().byId[++id];
            fleet.targetKind = IslandKind::Metal;
            fleet.targetStrength = leg == server::Leg::Gathering ? 1 : 0;
            fleet.target = {300 + 7 * id, 280 - id};
            fleet.targetName = context.text(context.tables().island_config.at(static_cast<int>(fleet.targetKind)).name);
            fleet.targetLevel = 10 + 2 * id;
            fleet.leg = leg;
            fleet.legStart = context.now() - 300;
            fleet.legDuration = 600 * id;
            fleet.stacks = {{10002, 120, 0}, {10022, 80, 4}};
            pushFleet(context, id);
        }
    });
}

} // namespace ironshoal
