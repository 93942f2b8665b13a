#include "server/Domains.h"

#include "server/core/Rules.h"
#include "server/world/Fleets.h"

namespace ironshoal::server {
namespace {

enum MapRequest { LIST_WARNINGS = 7 };

/// Newcomers settle in the middle of the map, where they can reach each other.
constexpr int SETTLEMENT_RADIUS = 100;

void listWarnings(Context& context) {
    writeWarnings(context.reply(), context.peek<Warnings>());
}

bool isSomeonesHome(const Store& store, Cell cell) {
    return std::ranges::any_of(store.ids<Home>(), [&](int id) { return store.read<Home>(id).cell == cell; });
}

void settle(Context& context) {
    const auto coordinate = [&] {
        return MAP_SIDE / 2 + context.dice().between(-SETTLEMENT_RADIUS, SETTLEMENT_RADIUS);
    };
    Cell cell;
    do {
        cell = {coordinate(), coordinate()};
    } while (isSomeonesHome(context.store(), cell));
    context.state<Home>().cell = cell;
}

} // namespace

void addWorldRules(Rules& rules) {
    rules.on(Port::Map, LIST_WARNINGS, listWarnings);
    rules.onNewCommander(settle);
}

} // namespace ironshoal::server
