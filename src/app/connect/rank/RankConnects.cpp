/*
 * Asks for a page of a ranking and sends the reply one of two ways, by the kind of board that was
 * asked for. The honour page is built here and returned, while other boards are handed to
 * `rankManager`.
 */
#include "app/connect/rank/RankConnects.h"

#include "app/data/RecordList.h"
#include "app/data/rank/rankManager.h"
#include "base/ByteBuffer.h"

namespace ironshoal {
namespace {

/// A board is asked for by its own number.
RankRequest typeOf(RankKind kind) {
    // The two enums must keep the same numbers, or the wrong board is asked for.
    return static_cast<RankRequest>(kind);
}

} // namespace

rankGetListContent::rankGetListContent(RankKind kind, int first, int count)
    : ValueConnect(typeOf(kind)), kind_(kind), first_(first) {
    writeData().writeByte(first).writeByte(count);
}

HonourPage rankGetListContent::readValue(ByteBuffer& reply) {
    HonourPage page;
    if (kind_ != RankKind::Honour) {
        rankManager::getInstance().updatedata(kind_, reply);
        // This page is empty and `isend` is false, which says nothing about the board's real end.
        return page;
    }
    const int ownPlace = reply.readUnsignedShort();
    page.list = readRecords(reply, reply.readUnsignedByte(), &PlayerClub::honourRankBytesRead);
    page.isend = reply.readUnsignedByte() == 1;
    // Ten records on the first page make eleven rows. An own place of 0 means unranked, while 37
    // is shown as 37.
    if (first_ == 1) {
        const auto self = std::make_shared<PlayerClub>();
        self->initSelfByHonour(ownPlace == 0 ? PlayerClub::UNRANKED : ownPlace);
        page.list.insert(page.list.begin(), self);
    }
    return page;
}

} // namespace ironshoal
