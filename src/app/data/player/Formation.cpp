/*
 * Turns a formation into bytes and back. Empty slots are not sent: each stack carries its slot
 * number, by which the reader puts it back.
 */
#include "app/data/player/Formation.h"

#include "app/data/player/macheInfo.h"
#include "base/ByteBuffer.h"

namespace ironshoal {

void writeFormation(ByteBuffer& data, const Formation& formation) {
    data.writeByte(FORMATION_SLOTS - std::ranges::count(formation, nullptr));
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        if (const auto& stack = formation[slot]) {
            data.writeShort(stack->sid).writeShort(stack->count).writeByte(slot);
        }
    }
}

Formation readFormation(ByteBuffer& data) {
    Formation formation;
    for (int left = data.readUnsignedByte(); left > 0; --left) {
        if (const auto stack = macheInfo::peekbytesRead(data)) {
            // If two stacks name the same slot, the later one stays.
            formation[stack->index] = stack;
        }
    }
    return formation;
}

} // namespace ironshoal
