/*
 * Sends the requests of the world map and brings the map cache, the mailbox or the player up to
 * date from the replies. Requests about a node keep their own clone or a report made from it, so
 * that the reply has something to fill and a failure still knows which cell to ask about. When
 * details or spying on a base fail, the cell is fetched anew, which corrects the cache. Spy
 * reports are filed in the mailbox before the callback gets them.
 */
#include "app/connect/map/MapConnects.h"

#include "app/Presenter.h"
#include "app/connect/ConnectManager.h"
#include "app/data/RecordList.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/mail/mailContainer.h"
#include "app/data/map/MapData.h"
#include "app/data/player/Player.h"
#include "app/data/report/Report.h"
#include "base/ByteBuffer.h"

#include <algorithm>

namespace ironshoal {
namespace {

constexpr int TEXT_BASE_GONE = 10050;

// Needs no callback, because `OneMapNodeConnect` stores what it gets in `MapData` itself.
void refreshStaleCell(Cell cell) {
    showToast(TEXT_BASE_GONE);
    ConnectManager::connect<OneMapNodeConnect>(cell);
}

Ref<Report> reportOn(const MapNode& node) {
    auto report = std::make_shared<Report>();
    report->setMapNode(node);
    return report;
}

// Call it once the reply has been read into the report, since name and date are passed on as they
// stand now.
Ref<Report> file(Ref<Report> report) {
    Player::getInstance().mailContainer().addExamineMail(report->name, report->date, report);
    return report;
}

} // namespace

MapConnect::MapConnect(std::vector<Cell> areas)
    : QuietConnect(MapRequest::AREAS, Wait::NotShowLoading), areas_(std::move(areas)) {
    // `areas` has been moved from, so the member is used. It must hold at least one cell, as
    // `minmax` has no result for an empty range.
    const auto [west, east] = std::ranges::minmax(areas_, {}, &Cell::x);
    const auto [north, south] = std::ranges::minmax(areas_, {}, &Cell::y);
    // Each cell is the low corner of its area, hence the added size. Areas at x 0 and 2 *
    // `MAP_SIZE_X` ask for x 0 to 3 * `MAP_SIZE_X`, the gap between them included.
    writeData().writeShort(west.x).writeShort(north.y).writeShort(east.x + MAP_SIZE_X).writeShort(south.y + MAP_SIZE_Y);
}

void MapConnect::onSuccess(ByteBuffer& reply) {
    MapData::getInstance().cacheData(readPresentRecords(reply, reply.readShort(), &MapNode::byteRead), areas_);
}

OneMapNodeConnect::OneMapNodeConnect(Cell cell) : Connect(MapRequest::ONE_NODE), cell_(cell) {
    writeData().writeShort(cell.x).writeShort(cell.y);
}

Ref<MapNode> OneMapNodeConnect::readData(ByteBuffer& reply) {
    // Any refusal counts as an empty cell: the null node replaces the cached one and also goes to
    // the callback.
    auto node = reply.readUnsignedShort() == RESULT_OK ? readRecord(reply, &MapNode::byteRead) : nullptr;
    MapData::getInstance().updataTheMapNode(cell_, node);
    return node;
}

MapNodePlayerConnect::MapNodePlayerConnect(const MapNode& node)
    : ValueConnect(MapRequest::DETAILS), node_(node.clone()) {
    node_->bytesWrite(writeData());
}

Ref<MapNode> MapNodePlayerConnect::readValue(ByteBuffer& reply) {
    node_->bytesReadPlayerNode(reply);
    return node_;
}

void MapNodePlayerConnect::onFailure(int, ByteBuffer&) {
    refreshStaleCell(node_->cell());
}

PeekPlayerBaseConnect::PeekPlayerBaseConnect(const MapNode& node)
    : ValueConnect(MapRequest::PEEK_BASE), report_(reportOn(node)) {
    node.bytesWrite(writeData());
}

Ref<Report> PeekPlayerBaseConnect::readValue(ByteBuffer& reply) {
    report_->playerClubBytesRead(reply);
    return file(report_);
}

void PeekPlayerBaseConnect::onFailure(int, ByteBuffer&) {
    refreshStaleCell(report_->cell());
}

PeekNpcReportConnect::PeekNpcReportConnect(const MapNode& node)
    : ValueConnect(MapRequest::PEEK_ISLAND), report_(reportOn(node)) {
    writeData().writeShort(node.x).writeShort(node.y);
}

Ref<Report> PeekNpcReportConnect::readValue(ByteBuffer& reply) {
    report_->bytesRead(reply);
    return file(report_);
}

MoveAppointConnect::MoveAppointConnect(Cell cell, MovePayment payment) : ResultConnect(MapRequest::MOVE_BASE) {
    writeData().writeShort(cell.x).writeShort(cell.y).writeByte(static_cast<int>(payment));
}

void MoveAppointConnect::onSuccess(ByteBuffer& reply) {
    auto& player = Player::getInstance();
    // The position precedes the payment byte, so it must be read first.
    player.setXY(reply);
    // The server's answer decides, not the payment that was asked for. 0 takes one item, 1 leaves
    // the bag alone.
    if (static_cast<MovePayment>(reply.readByte()) == MovePayment::Item) {
        player.bundle().operateProp(ITEM_RELOCATION, -1);
    }
}

} // namespace ironshoal
