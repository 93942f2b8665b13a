/// What spying on an island or on a player's base found.
#pragma once

#include "app/data/map/MapNode.h"
#include "app/data/player/Formation.h"
#include "base/Clock.h"

#include <string>

namespace ironshoal {

enum class ReportType { Player = 1, Npc, NpcPlayer };
inline constexpr ReportType REPORT_PEEK_PLAYER = ReportType::Player;       ///< A player's base.
inline constexpr ReportType REPORT_PEEK_NPC = ReportType::Npc;             ///< An island that nobody works.
inline constexpr ReportType REPORT_PEEK_NPCPLAYER = ReportType::NpcPlayer; ///< An island that a player works.

struct Report {
    ReportType type = REPORT_PEEK_NPC;
    Timestamp date = 0;

    // The spied node. For a worked island, `id` and `alliancename` are those of the player who works it.
    int sid = 0;
    int x = 0;
    int y = 0;
    int level = 0;
    int id = 0;
    std::string name;
    std::string alliancename;
    int fighting = 0;
    int ranklevel = 0;
    std::string icon;

    // A worked island only.
    std::string playername;
    int capacity = 0;

    // A base only.
    int coin = 0;
    int metail = 0;
    int oil = 0;
    int ti = 0;
    int ura = 0;

    Formation troops; ///< The defenders.

    void setMapNode(const MapNode& node);
    /// Reads the report of an island.
    void bytesRead(ByteBuffer& data);
    /// Reads the report of a base.
    void playerClubBytesRead(ByteBuffer& data);

    Cell cell() const { return {x, y}; }
    const Formation& getTroops() const { return troops; }
    /// The alliance's name, or the word for none.
    std::string getAlliance() const;
    /// A plain island's output in an hour; 0 for a level without output.
    std::int64_t getPerHoursProduct() const;
    int getMarchTime() const { return marchTimeTo(cell()); }
};

} // namespace ironshoal
