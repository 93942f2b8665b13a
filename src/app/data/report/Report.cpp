/*
 * Fills a spy report from two sources: the map node that was spied on and the bytes of the reply.
 * Islands and bases have separate readers, and both end with the defenders and stamp the report
 * with the server time at which it was read.
 */
#include "app/data/report/Report.h"

#include "app/data/ServerTimer.h"
#include "app/data/friend/PlayerClub.h"
#include "app/data/map/SourceIsland.h"
#include "base/ByteBuffer.h"

namespace ironshoal {
namespace {

constexpr int HELD_BY_NOBODY = 1;
constexpr int MINUTES_PER_HOUR = 60;

} // namespace

void Report::setMapNode(const MapNode& node) {
    sid = node.sid;
    x = node.x;
    y = node.y;
    level = node.level;
    id = node.id;
    name = node.name;
    alliancename = node.alliancename;
    fighting = node.fighting;
    ranklevel = node.ranklevel;
    icon = node.icon;
}

// Call setMapNode first: for a held island this replaces the node's id and alliancename, which a
// later setMapNode would overwrite.
void Report::bytesRead(ByteBuffer& data) {
    type = data.readByte() == HELD_BY_NOBODY ? REPORT_PEEK_NPC : REPORT_PEEK_NPCPLAYER;
    if (type == REPORT_PEEK_NPCPLAYER) {
        playername = data.readUTF();
        alliancename = data.readUTF();
        id = data.readInt();
        // This byte is not kept, but it must be consumed for capacity to be read from the right
        // position.
        data.readByte();
        capacity = data.readInt();
    }
    troops = readFormation(data);
    date = ServerTimer::getInstance().time();
}

void Report::playerClubBytesRead(ByteBuffer& data) {
    type = REPORT_PEEK_PLAYER;
    // The order of the list is the order of the amounts in the data.
    for (int* amount : {&coin, &metail, &oil, &ti, &ura}) {
        *amount = data.readInt();
    }
    troops = readFormation(data);
    date = ServerTimer::getInstance().time();
}

std::string Report::getAlliance() const {
    return allianceOrNone(alliancename);
}

std::int64_t Report::getPerHoursProduct() const {
    SourceIsland island(sid);
    island.setLevel(level);
    // Widening before multiplying keeps large outputs exact: 40,000,000 a minute gives
    // 2,400,000,000, more than a 32-bit int holds.
    return static_cast<std::int64_t>(island.getPerMinProduct()) * MINUTES_PER_HOUR;
}

} // namespace ironshoal
