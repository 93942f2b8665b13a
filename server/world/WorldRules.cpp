/*
 * Answers what a client asks about the map: areas, single places, scouting, moving the base and
 * the attacks under way. Places named in a request are looked up afresh and refused if nothing is
 * there. Both kinds of scouting share one step that charges the price and returns the guard.
 * Moving the base changes Home and tells the other online commanders, and a new commander gets a
 * free cell as their first home.
 */
#include "server/Domains.h"

#include "app/config/Balance.h"
#include "server/alliance/Alliance.h"
#include "server/core/Rules.h"
#include "server/player/Directory.h"
#include "server/world/Atlas.h"

namespace ironshoal::server {
namespace {

// The requests carry these numbers, so the order of the entries is part of the protocol.
enum Request { AREA = 1, ONE_NODE, BASE_DETAILS, SCOUT_BASE, SCOUT_ISLAND, MOVE_BASE, LIST_WARNINGS, LOOK_AT_ATTACKER };
enum Payment { ITEM, DIAMONDS };
enum Holder { NOBODY = 1, COMMANDER };

constexpr int RELOCATION_BEACON = 20;
/// Text 10095 names this price.
constexpr int MOVE_DIAMONDS = 60;
/// Many times what a screen shows.
constexpr int MAX_AREA_CELLS = 2400;

/// The upper bounds are exclusive.
void listArea(Context& context) {
    const Cell first = readCell(context);
    const Cell end{context.request().readUnsignedShort(), context.request().readUnsignedShort()};
    // An end equal to MAP_SIDE is allowed because it is exclusive. Requiring each start to lie
    // below its end also keeps both factors of the next check positive.
    require(first.x < end.x && end.x <= MAP_SIDE && first.y < end.y && end.y <= MAP_SIDE, Result::OffTheMap);
    // An area of 60 by 40 cells, exactly 2400, still passes.
    require((end.x - first.x) * (end.y - first.y) <= MAX_AREA_CELLS);
    writeLongList(context.reply(), listedArea(context, first, end),
                  [](ByteBuffer& out, const MapNode& node) { writeMapNode(out.writeBoolean(true), node); });
}

MapNode readPlace(Context& context) {
    const auto place = nodeAt(context, readCell(context));
    require(place.has_value(), Result::NothingThere);
    return *place;
}

// The client sends the commander's id along with the cell. Both must match, so a base that has
// moved away, or a cell taken over by another commander, is answered with NothingThere.
MapNode readBase(Context& context) {
    const int id = context.request().readInt();
    MapNode base = readPlace(context);
    require(base.kind == IslandKind::Base && base.commanderId == id, Result::NothingThere);
    return base;
}

void describeNode(Context& context) {
    writeMapNode(context.reply(), readPlace(context));
}

void describeBase(Context& context) {
    const MapNode base = readBase(context);
    const Card card = cardOf(context, base.commanderId);
    const Alliance* alliance = allianceOf(context.as(card.id));
    ByteBuffer& out = writeCell(context.reply().writeShort(static_cast<int>(base.kind)), base.cell);
    // The boolean tells the client whether an alliance name follows, so it must agree with the
    // condition below.
    out.writeByte(card.level).writeInt(card.id).writeUTF(card.name).writeBoolean(alliance != nullptr);
    if (alliance) {
        out.writeUTF(alliance->name);
    }
    out.writeInt(card.power).writeByte(card.rank).writeUTF(card.portrait).writeInt(card.attackGlory);
}

// Charges for the look, by the level of the place. Whatever else may rule a target out must be
// checked by the caller beforehand, since the coin is gone afterwards.
Guard scout(Context& context, const MapNode& place) {
    require(!place.isShielded, Result::TargetShielded);
    pay(context, {.resources = {.coin = PEEK_COST(place.level)}});
    context.announce({DeedKind::Scouted});
    return guardOf(context, place);
}

void scoutBase(Context& context) {
    const MapNode base = readBase(context);
    require(!isFriendly(context, base.commanderId), Result::TargetFriendly);
    const Guard guard = scout(context, base);
    writeResources(context.reply(), exposedStock(context.as(base.commanderId)));
    writeFormation(context.reply(), guard.stacks);
}

void scoutIsland(Context& context) {
    const MapNode island = readPlace(context);
    // Bases are left to scoutBase, which also refuses friends and shows the exposed stock.
    require(island.kind != IslandKind::Base, Result::NothingThere);
    const Guard guard = scout(context, island);
    // This byte decides the layout of the reply: the holder's details follow only for COMMANDER,
    // the formation in either case. A guard with commander id 0 belongs to nobody.
    ByteBuffer& out = context.reply().writeByte(guard.commanderId != 0 ? COMMANDER : NOBODY);
    if (guard.commanderId != 0) {
        const MapNode holder = baseOf(context, guard.commanderId);
        out.writeUTF(holder.name).writeUTF(allianceNameOf(context.as(holder.commanderId)));
        out.writeInt(holder.commanderId).writeByte(holder.level).writeInt(loadOf(context, guard.stacks));
    }
    writeFormation(out, guard.stacks);
}

void moveBase(Context& context) {
    const Cell cell = readCell(context);
    const int payment = context.request().readUnsignedByte();
    require(payment == ITEM || payment == DIAMONDS);
    // Any fleet blocks the move, even one that is on its way home.
    require(context.peek<Fleets>().byId.empty(), Result::FleetsAreOut);
    require(!nodeAt(context, cell), Result::PlaceTaken);
    if (payment == ITEM) {
        context.bookedByClient([&] { pay(context, {.items = {{RELOCATION_BEACON, 1}}}); });
    } else {
        pay(context, {.diamonds = MOVE_DIAMONDS});
    }
    // Happens after the payment, so a failed one leaves the base where it was. The old cell is
    // kept to tell others that it has emptied.
    const Cell from = std::exchange(context.state<Home>().cell, cell);
    writeCell(context.reply(), cell).writeByte(payment);
    // A base of nobody is how a client hears that a cell has emptied.
    const MapNode left = nodeAt(context, from).value_or(MapNode{.cell = from});
    // Read after Home has changed, so that the node describes the base in its new place.
    const MapNode base = baseOf(context, context.id());
    for (const int other : context.onlineCommanders()) {
        // The commander who moves learns the new cell from the reply and needs no push.
        if (other != context.id()) {
            pushMapNode(context.as(other), left);
            pushMapNode(context.as(other), base);
        }
    }
}

void listWarnings(Context& context) {
    writeWarnings(context.reply(), context.peek<Warnings>());
}

/// Only a fleet that the commander has been warned of can be seen.
void lookAtAttacker(Context& context) {
    const int attackerId = context.request().readInt();
    const int fleetId = context.request().readUnsignedByte();
    const auto isIt = [&](const Warning& warning) {
        return warning.attackerId == attackerId && warning.fleetId == fleetId;
    };
    // Must come before the lookup below, where at() throws for an unknown fleet. A marching
    // fleet's warning is removed at the start of its arrival, so a warned fleet is still in its
    // owner's map.
    require(std::ranges::any_of(context.peek<Warnings>().all, isIt), Result::NotFound);
    const Rival* rival = findRival(context, attackerId);
    // A rival shows its whole army, whatever the fleet id; for a human attacker the stacks of that
    // very fleet are shown.
    writeFormation(context.reply(),
                   rival ? rival->army : context.as(attackerId).peek<Fleets>().byId.at(fleetId).stacks);
}

// Gives a new commander a cell of their own, so that they have a base on the map.
void settleNewcomer(Context& context) {
    const Cell cell = freeHomeCell(context);
    context.state<Home>().cell = cell;
}

} // namespace

void addWorldRules(Rules& rules) {
    rules.on(Port::Map, AREA, listArea);
    rules.on(Port::Map, ONE_NODE, describeNode);
    rules.on(Port::Map, BASE_DETAILS, describeBase);
    rules.on(Port::Map, SCOUT_BASE, scoutBase);
    rules.on(Port::Map, SCOUT_ISLAND, scoutIsland);
    rules.on(Port::Map, MOVE_BASE, moveBase);
    rules.on(Port::Map, LIST_WARNINGS, listWarnings);
    rules.on(Port::Map, LOOK_AT_ATTACKER, lookAtAttacker);
    rules.onNewCommander(settleNewcomer);
    keepBasesListed(rules);
}

} // namespace ironshoal::server
