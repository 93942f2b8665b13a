/// Finding places on the world map and getting to them by taps, for scenarios and the gallery.
#pragma once

#include "server/world/Atlas.h"
#include "support/ArmyStage.h"

namespace ironshoal::world {

using Place = server::MapNode;

/// Logs in, and turns to the map.
inline void enter(Driver& game) {
    game.login();
    game.tap("SwitchButton");
    game.tap("SwitchButton");
}

inline Place nearest(Driver& game, const std::function<bool(const server::Context&, const Place&)>& suits) {
    Place found;
    arrangeOnServer(game, [&](const server::Context& context) {
        found = nearestPlace(context, [&](const Place& place) { return suits(context, place); });
    });
    return found;
}

/// Of at most this level, and with nobody on it but its garrison.
inline Place freeIsland(Driver& game, int level) {
    return nearest(game, [=](const server::Context& context, const Place& place) {
        return place.kind != IslandKind::Base && place.level <= level && guardOf(context, place).commanderId == 0;
    });
}

/// Of about this level, and open to attack.
inline Place hostileBase(Driver& game, int level) {
    return nearest(game, [=](const server::Context& context, const Place& place) {
        return place.kind == IslandKind::Base && std::abs(place.level - level) <= 2 && !place.isShielded &&
               !isFriendly(context, place.commanderId);
    });
}

inline server::Cell openSea(Driver& game) {
    server::Cell sea;
    arrangeOnServer(game, [&](server::Context& context) { sea = freeHomeCell(context); });
    return sea;
}

inline void disbandFleets(Driver& game) {
    arrangeOnServer(game, [](server::Context& context) {
        for (const auto& [id, fleet] : std::exchange(context.state<server::Fleets>().byId, {})) {
            pushFleet(context, id);
        }
    });
}

inline std::string cellName(server::Cell cell) {
    return "cell_" + std::to_string(cell.x) + '_' + std::to_string(cell.y);
}

inline void search(Driver& game, server::Cell cell) {
    game.type("input_x", std::to_string(cell.x + 1));
    game.type("input_y", std::to_string(cell.y + 1));
    game.tap("button_search");
}

inline void tapCell(Driver& game, server::Cell cell) {
    search(game, cell);
    game.tap(cellName(cell));
    game.settle();
}

inline void scout(Driver& game, const Place& place) {
    tapCell(game, place.cell);
    game.tap("btn_scout");
    game.tap("pop_confirm");
    game.waitFor("PeekReportWindow");
    game.settle();
}

} // namespace ironshoal::world
