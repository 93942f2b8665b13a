/*
 * Creates pieces, adds up what worn pieces and enhancement lines give, and writes the pieces for
 * the client. A new piece goes to the end of the spare list under the next id. Bonuses are worked
 * out from the stored state and the tables at each call, so no total has to be refreshed when a
 * piece changes.
 */
#include "server/equipment/Equipment.h"

#include "app/config/GameTables.h"

namespace ironshoal::server {
namespace {

constexpr double HUNDREDTHS = 100;

double valueOf(const Piece& piece, const EquipRow& row, EffectType effect) {
    double value = 0;
    if (row.attributeType == effect) {
        // With attribute value 10, coefficient 2, level 3 and extra growth 50 this is 10 + 3 * 2.5
        // = 17.5. Enhancement 1 adds the first entry of the list, and 0 adds nothing.
        value = row.attributeValue + piece.level * (row.coefficient + piece.extraGrowth / HUNDREDTHS) +
                (piece.enhancement > 0 ? row.enhancementAdd.at(piece.enhancement - 1) : 0);
    }
    // The extra attribute may be the same as the row's own, and then both count.
    return piece.extraAttribute == effect ? value + piece.extraValue / HUNDREDTHS : value;
}

} // namespace

Piece& addPiece(Context& context, int sid) {
    require(context.tables().equip_config.contains(sid), Result::NotFound);
    auto& equipment = context.state<Equipment>();
    // Ids start at 1, which leaves 0 to mean no piece. The reference is good until the spare list
    // next changes.
    return equipment.spare.emplace_back(Piece{sid, ++equipment.lastId});
}

double wornBonus(const Context& context, int series, EffectType effect) {
    double sum = 0;
    for (const auto& [slot, piece] : context.peek<Equipment>().worn) {
        // Slots lie series by series: the first MACHE_EQUIP_CAPACITY of them belong to series 1.
        if (slot / MACHE_EQUIP_CAPACITY + 1 == series) {
            sum += valueOf(piece, context.tables().equip_config.at(piece.sid), effect);
        }
    }
    return sum;
}

double enhancementBonus(const Context& context, const MechaRow& mecha, EnhanceType type) {
    for (const MechaEnhanceRow& line : context.tables().mechaEnhance_config) {
        if (line.type == type && line.macheLevel == mecha.level) {
            return line.valueAt(mecha.attcaktype, numberIn(context.peek<Enhancements>().levels, line.sid));
        }
    }
    return 0;
}

void writePiece(ByteBuffer& out, const Piece& piece) {
    out.writeShort(piece.sid).writeInt(piece.id).writeByte(piece.level).writeByte(piece.enhancement);
    out.writeInt(piece.experience)
        .writeInt(piece.extraGrowth)
        .writeByte(piece.extraAttribute)
        .writeInt(piece.extraValue);
}

void writeWorn(ByteBuffer& out, const Equipment& equipment) {
    for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
        if (equipment.worn.contains(slot)) {
            writePiece(out, equipment.worn.at(slot));
        } else {
            // A sid of 0 alone marks an empty slot; no other field follows it.
            out.writeShort(0);
        }
    }
}

void writeSpare(ByteBuffer& out, const Equipment& equipment) {
    writeLongList(out.writeShort(EQUIPMENT_BAG_CAPACITY), equipment.spare, writePiece);
}

void pushEquipment(Context& context) {
    // The bag first: only the second push makes the screens look again.
    writeSpare(context.push(Push::EquipmentBag), context.peek<Equipment>());
    writeWorn(context.push(Push::WornEquipment), context.peek<Equipment>());
}

void pushNewPieces(Context& context, const std::vector<Piece>& pieces, Push kind) {
    writeList(context.push(kind), pieces, writePiece);
}

} // namespace ironshoal::server
