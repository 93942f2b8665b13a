/*
 * Decodes map nodes in a short form for the map and a detailed form for one base, and works out
 * march times from the own base. The details are read into a clone, which must already hold what
 * bytesReadPlayerNode does not set, such as type and allianceID.
 */
#include "app/data/map/MapNode.h"

#include "app/config/GameTables.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/friend/PlayerClub.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "framework/Format.h"
#include "framework/Language.h"

#include <cmath>
#include <fmt/format.h>

namespace ironshoal {
namespace {

constexpr double SECONDS_PER_CELL = 10;

} // namespace

void MapNode::byteRead(ByteBuffer& data) {
    sid = data.readUnsignedShort();
    x = data.readShort();
    y = data.readShort();
    level = data.readByte();
    type = nodeTypeOf(sid);

    const IslandRow* kind = gameTables().island_config.find(sid);
    if (!kind) {
        // The icon and an island's name come from this row, so a node without one cannot be
        // completed.
        throw WireError(fmt::format("a map node has the unknown kind {}", sid));
    }
    icon = kind->icon;
    if (type == MAPNODE_PLAYER) {
        id = data.readInt();
        name = data.readUTF();
        atpower = data.readBoolen();
        allianceID = data.readInt();
    } else {
        strength = data.readByte();
        name = display::trans(kind->name);
    }
}

void MapNode::bytesReadPlayerNode(ByteBuffer& data) {
    // The first field is skipped, not stored, so sid keeps its former value; on a clone that is 0.
    data.readUnsignedShort();
    x = data.readShort();
    y = data.readShort();
    level = data.readByte();
    id = data.readInt();
    name = data.readUTF();
    alliancename = data.readByte() == 1 ? data.readUTF() : "";
    fighting = data.readInt();
    ranklevel = data.readByte();
    icon = data.readUTF();
    honour = data.readInt();
}

void MapNode::bytesWrite(ByteBuffer& data) const {
    data.writeInt(id).writeShort(x).writeShort(y);
}

Ref<MapNode> MapNode::clone() const {
    auto copy = std::make_shared<MapNode>();
    copy->type = type;
    copy->x = x;
    copy->y = y;
    copy->icon = icon;
    copy->name = name;
    copy->id = id;
    copy->level = level;
    // The details carry no alliance id, so without this line isSameAlliance would be false on the
    // copy.
    copy->allianceID = allianceID;
    return copy;
}

int MapNode::getMarchTime() const {
    return marchTimeTo(cell());
}

bool MapNode::checkIsself() const {
    return cell() == ownBaseCell();
}

bool MapNode::isSameAlliance() const {
    return allianceID != 0 && allianceID == Player::getInstance().teamid();
}

std::string MapNode::getAlliance() const {
    return allianceOrNone(alliancename);
}

Cell ownBaseCell() {
    const auto& player = Player::getInstance();
    return {player.x(), player.y()};
}

int marchTimeTo(Cell target) {
    auto& player = Player::getInstance();
    const double across = player.x() - target.x;
    const double down = player.y() - target.y;
    // Rounded down before the time is worked out: a target 1 across and 1 down is 1.41 cells away,
    // counts as 1 and takes 10 seconds without bonuses.
    const double distance = std::floor(std::sqrt(across * across + down * down));
    // The two percentages are added, not multiplied. With 25 in all, 5 cells take 50 / 1.25 = 40
    // seconds.
    const double speed =
        1 + player.getVipConfig().marchSpeedup / 100.0 + player.buffBox().getBuffValueByType(ADD_SPEED) / 100.0;
    return static_cast<int>(std::floor(distance * SECONDS_PER_CELL / speed));
}

} // namespace ironshoal
