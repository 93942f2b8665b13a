/*
 * Checks, reshapes and sends formations and mecha counts. A request becomes a formation sorted by
 * slot, which can then be summed per kind and measured against a stock of mechas. The push
 * functions read the stored army at the moment of the call, so they belong after the change that
 * they report.
 */
#include "server/army/Army.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "server/player/Profile.h"
#include "server/world/Fleets.h"

namespace ironshoal::server {

int stackLimit(const Context& context) {
    const auto& profile = context.peek<Profile>();
    // The row for a rank stands under the next higher key: rank 0 reads key 1.
    const int byRank = context.tables().militaryrank_config.at(profile.rank + 1).leadTroops;
    return troopsByLevel(profile.level) + troopsByLeadership(profile.leadership) + byRank;
}

Formation readFormation(Context& context) {
    ByteBuffer& in = context.request();
    Formation formation(in.readUnsignedByte());
    std::set<int> slots;
    for (Stack& stack : formation) {
        // Braces evaluate from left to right, so the reads keep the order of the wire: kind,
        // count, slot.
        stack = {in.readUnsignedShort(), in.readUnsignedShort(), in.readUnsignedByte()};
        require(context.tables().mecha_config.contains(stack.sid) && stack.count > 0, Result::BadFormation);
        require(stack.slot < FORMATION_SLOTS && slots.insert(stack.slot).second, Result::BadFormation);
        require(stack.count <= stackLimit(context), Result::StackTooLarge);
    }
    std::ranges::sort(formation, {}, &Stack::slot);
    return formation;
}

Tally mechasIn(const Formation& formation) {
    Tally mechas;
    for (const Stack& stack : formation) {
        mechas[stack.sid] += stack.count;
    }
    return mechas;
}

bool isAmong(const Formation& formation, const Tally& mechas) {
    // Manning cuts stacks where the stock runs short, so equal sums mean that nothing was cut.
    // With 50 of a kind, two stacks of 30 are manned as 30 and 20, and 50 is not 60. An empty
    // formation passes.
    return mechasIn(manned(formation, mechas)) == mechasIn(formation);
}

Formation manned(const Formation& plan, Tally mechas) {
    Formation formation;
    for (Stack stack : plan) {
        // Earlier stacks draw first, from a copy of the caller's stock.
        stack.count = std::min(stack.count, mechas[stack.sid]);
        mechas[stack.sid] -= stack.count;
        if (stack.count > 0) {
            formation.push_back(stack);
        }
    }
    return formation;
}

Tally allMechas(const Context& context) {
    Tally owned = context.peek<Army>().home;
    for (const auto& [id, fleet] : context.peek<Fleets>().byId) {
        for (const Stack& stack : fleet.stacks) {
            owned[stack.sid] += stack.count;
        }
    }
    return owned;
}

void writeFormation(ByteBuffer& out, const Formation& formation) {
    writeList(out, formation, [](ByteBuffer& out, const Stack& stack) {
        out.writeShort(stack.sid).writeShort(stack.count).writeByte(stack.slot);
    });
}

void writeTroops(ByteBuffer& out, const Army& army) {
    writeList(out, army.home, writeSidAndCount);
    writeList(out, army.damaged, writeSidAndCount);
}

void pushTroops(Context& context) {
    writeTroops(context.push(Push::AllTroops), context.peek<Army>());
}

void pushTroop(Context& context, int sid) {
    const auto& army = context.peek<Army>();
    ByteBuffer& out = context.push(Push::TroopAndDamaged).writeShort(sid);
    out.writeInt(numberIn(army.home, sid)).writeInt(numberIn(army.damaged, sid));
}

void pushDefence(Context& context) {
    writeFormation(context.push(Push::Defence), context.peek<Army>().defence);
}

} // namespace ironshoal::server
