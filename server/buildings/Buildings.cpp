/*
 * Answers questions about building levels and writes buildings for the client, the whole base or a
 * single slot. Both go through writeBuilding, so a change here alters both messages alike.
 */
#include "server/buildings/Buildings.h"

namespace ironshoal::server {
namespace {

void writeOrder(ByteBuffer& out, const Order& order) {
    out.writeShort(order.sid).writeShort(order.count).writeInt(order.duration).writeInt(order.endTime);
}

void writeBuilding(ByteBuffer& out, const std::pair<const int, Building>& entry) {
    const auto& [slot, building] = entry;
    out.writeShort(building.kind).writeByte(slot).writeByte(building.level);
    out.writeInt(building.endTime).writeInt(building.duration);
    // The tail depends on the kind: a list of orders, a single number, or nothing. The client must
    // tell the kinds apart in the same way to find where the next building begins.
    if (hasProductionQueue(building.kind)) {
        writeList(out, building.orders, writeOrder);
    } else if (yieldsResources(building.kind)) {
        out.writeInt(0); // The client skips it.
    }
}

} // namespace

int Buildings::levelAt(int slot) const {
    const auto building = bySlot.find(slot);
    return building != bySlot.end() ? building->second.level : 0;
}

int Buildings::highestLevel(BuildingKind kind) const {
    // Stays 0 when no building of the kind exists.
    int highest = 0;
    for (const auto& [slot, building] : bySlot) {
        if (building.kind == kind) {
            highest = std::max(highest, building.level);
        }
    }
    return highest;
}

void writeBuildings(ByteBuffer& out, const Buildings& buildings) {
    writeList(out, buildings.bySlot, writeBuilding);
}

// Reads the map as it is now, so it has to be called after the change that it reports.
void pushBuilding(Context& context, int slot) {
    const auto& bySlot = context.peek<Buildings>().bySlot;
    if (const auto entry = bySlot.find(slot); entry != bySlot.end()) {
        writeBuilding(context.push(Push::Building), *entry);
    } else {
        context.push(Push::BuildingRemoved).writeByte(slot);
    }
}

} // namespace ironshoal::server
