#include "server/world/Fleets.h"

namespace ironshoal::server {
namespace {

/// A target's code is its kind in thousands plus its richness.
constexpr int KIND_FACTOR = 1000;

void writeFleet(ByteBuffer& out, const std::pair<const int, Fleet>& entry) {
    const auto& [id, fleet] = entry;
    out.writeByte(id).writeShort(static_cast<int>(fleet.targetKind) * KIND_FACTOR + fleet.targetStrength);
    writeCell(out, fleet.target).writeUTF(fleet.targetName).writeByte(fleet.targetLevel);
    out.writeByte(static_cast<int>(fleet.leg)).writeInt(fleet.legStart).writeInt(fleet.legDuration);
    writeFormation(out, fleet.stacks);
}

void writeWarning(ByteBuffer& out, const Warning& warning) {
    out.writeInt(warning.attackerId).writeByte(warning.fleetId);
    writeCell(out, {warning.target.x + 1, warning.target.y + 1});
    out.writeUTF(warning.attackerName).writeUTF(warning.targetName).writeInt(warning.arrival);
}

} // namespace

void writeFleets(ByteBuffer& out, const Fleets& fleets) {
    writeList(out, fleets.byId, writeFleet);
}

void writeWarnings(ByteBuffer& out, const Warnings& warnings) {
    writeLongList(out, warnings.all, writeWarning);
}

void pushFleet(Context& context, int id) {
    const auto& byId = context.peek<Fleets>().byId;
    if (const auto entry = byId.find(id); entry != byId.end()) {
        writeFleet(context.push(Push::Fleet), *entry);
    } else {
        context.push(Push::FleetRemoved).writeByte(id);
    }
}

void addWarning(Context& context, const Warning& warning) {
    context.state<Warnings>().all.push_back(warning);
    writeWarning(context.push(Push::Warning), warning);
}

void removeWarning(Context& context, int attackerId, int fleetId) {
    std::erase_if(context.state<Warnings>().all, [&](const Warning& warning) {
        return warning.attackerId == attackerId && warning.fleetId == fleetId;
    });
    context.push(Push::WarningRemoved).writeInt(attackerId).writeByte(fleetId);
}

void pushWarnings(Context& context) {
    writeWarnings(context.push(Push::Warnings), context.peek<Warnings>());
}

} // namespace ironshoal::server
