/*
 * Reads and writes player summaries in several layouts, one for each kind of message. The layouts
 * differ in field order and integer width, and a field that a layout lacks keeps its earlier
 * value, so the reader must match the message.
 */
#include "app/data/friend/PlayerClub.h"

#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "framework/Language.h"

namespace ironshoal {
namespace {

constexpr int TEXT_NONE = 1132;

} // namespace

std::string allianceOrNone(const std::string& allianceName) {
    return allianceName.empty() ? display::trans(TEXT_NONE) : allianceName;
}

std::string PlayerClub::getAlliance() const {
    return allianceOrNone(alliancename);
}

// The values are copied, so later changes to the player do not show until this is called again.
// The portrait and alliance name are left alone.
void PlayerClub::initSelfByHonour(int place) {
    const auto& player = Player::getInstance();
    rank = place;
    name = player.name();
    id = player.id();
    level = player.level();
    honour = player.attackGlory();
}

void PlayerClub::bytesRead(ByteBuffer& data) {
    id = data.readInt();
    name = data.readUTF();
    icon = data.readUTF();
}

void PlayerClub::bytesReadInfo(ByteBuffer& data) {
    id = data.readInt();
    bytesReadInfoNoId(data);
}

// The id keeps its value here; bytesReadInfo reads it first and then shares this layout.
void PlayerClub::bytesReadInfoNoId(ByteBuffer& data) {
    name = data.readUTF();
    icon = data.readUTF();
    level = data.readByte();
    fighting = data.readInt();
    alliancename = data.readUTF();
}

void PlayerClub::bytesReadByPvp(ByteBuffer& data) {
    id = data.readInt();
    name = data.readUTF();
    rank = data.readInt();
    level = data.readByte();
}

void PlayerClub::pvpRankBytesRead(ByteBuffer& data) {
    // The arena layout is extended by one field, so a change to bytesReadByPvp changes this
    // message too.
    bytesReadByPvp(data);
    power = data.readInt();
}

void PlayerClub::honourRankBytesRead(ByteBuffer& data) {
    rank = data.readUnsignedByte();
    // Skipped, but without this read the id would start two bytes early.
    data.readUnsignedShort();
    id = data.readInt();
    name = data.readUTF();
    level = data.readUnsignedShort();
    alliancename = data.readUTF();
    honour = data.readInt();
}

void PlayerClub::byteWrite(ByteBuffer& data) const {
    data.writeInt(id);
}

void PlayerClub::byteWriteByName(ByteBuffer& data) const {
    data.writeUTF(name);
}

} // namespace ironshoal
