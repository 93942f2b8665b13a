/*
 * Decodes one page of a leader board and appends it to the places already held.
 */
#include "app/data/rank/rankContainer.h"

#include "base/ByteBuffer.h"

namespace ironshoal {
namespace {

constexpr std::size_t MAX_PLACES = 100;

} // namespace

void rankInfo::bytesRead(ByteBuffer& data) {
    sid = data.readUnsignedShort();
    salePrice = data.readInt();
    name = data.readUTF();
    level = data.readUnsignedShort();
    unionName = data.readUTF();
    if (rtype == RankKind::FightValue) {
        fightCount = data.readInt();
    } else {
        star = data.readUnsignedShort();
    }
}

void rankContainer::bytesRead(ByteBuffer& data) {
    // The page is read into a copy that replaces the board only at the end, so an exception midway
    // leaves the board as it was.
    rankContainer next = *this;
    next.selfIndex = data.readUnsignedShort();
    for (int left = data.readUnsignedByte(); left > 0; --left) {
        rankInfo entry;
        entry.rtype = rtype;
        entry.sort = data.readUnsignedByte();
        // A place of 0 has no fields after it, so nothing more is read for that entry.
        if (entry.sort == 0) {
            next.rankOver = true;
            continue;
        }
        entry.bytesRead(data);
        next.rankList.push_back(std::move(entry));
    }
    // The flag is tested first so that its byte is consumed even when the list is already full.
    if (data.readUnsignedByte() == 1 || next.rankList.size() >= MAX_PLACES) {
        next.rankOver = true;
    }
    *this = std::move(next);
}

} // namespace ironshoal
