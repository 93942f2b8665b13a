/*
 * Measures distances on the map and fixes the field order in which cells, bookmarks and map nodes
 * are sent, with the push functions adding only the message and the state to send.
 */
#include "server/world/Map.h"

#include <cmath>

namespace ironshoal::server {

int distance(Cell from, Cell to) {
    // The cast cuts off the fraction: 3 across and 4 down make 5, while a diagonal neighbour, at
    // 1.41, is 1 away.
    return static_cast<int>(std::hypot(from.x - to.x, from.y - to.y));
}

Cell readCell(Context& context) {
    const Cell cell{context.request().readUnsignedShort(), context.request().readUnsignedShort()};
    // Both numbers are read as unsigned, so only the upper bound needs a check; 599 is the last
    // valid coordinate.
    require(cell.x < MAP_SIDE && cell.y < MAP_SIDE, Result::OffTheMap);
    return cell;
}

ByteBuffer& writeCell(ByteBuffer& out, Cell cell) {
    return out.writeShort(cell.x).writeShort(cell.y);
}

void writeBookmark(ByteBuffer& out, const Bookmark& bookmark) {
    writeCell(out.writeUTF(bookmark.name), bookmark.cell).writeByte(static_cast<int>(bookmark.kind));
}

void writeMapNode(ByteBuffer& out, const MapNode& node) {
    writeCell(out.writeShort(static_cast<int>(node.kind)), node.cell).writeByte(node.level);
    // From here on a base and an island differ in length, so a reader has to branch on the kind
    // sent first.
    if (node.kind == IslandKind::Base) {
        out.writeInt(node.commanderId).writeUTF(node.name).writeBoolean(node.isShielded).writeInt(node.allianceId);
    } else {
        out.writeByte(node.strength);
    }
}

void pushHome(Context& context) {
    writeCell(context.push(Push::Home), context.peek<Home>().cell);
}

void pushBookmarks(Context& context) {
    writeList(context.push(Push::Bookmarks), context.peek<Bookmarks>().all, writeBookmark);
}

void pushNewBookmark(Context& context, const Bookmark& bookmark) {
    writeBookmark(context.push(Push::Bookmark), bookmark);
}

void pushMapNode(Context& context, const MapNode& node) {
    writeMapNode(context.push(Push::MapNode), node);
}

} // namespace ironshoal::server
