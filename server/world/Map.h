/// Places on the world map: a commander's home, their bookmarks, and a cell's occupant as the client is told of it.
#pragma once

#include "app/config/ResourceAmounts.h"
#include "server/core/Context.h"

namespace ironshoal::server {

inline constexpr int MAP_SIDE = 600;

/// Counted from 0.
struct Cell {
    int x = 0;
    int y = 0;
    STORED_FIELDS(x, y)

    auto operator<=>(const Cell&) const = default;
};

struct Home {
    static constexpr auto KIND = "home";
    Cell cell;
    STORED_FIELDS(cell)
};

enum class BookmarkKind { Resource = 1, Friend = 2, Enemy = 4 };

struct Bookmark {
    /// One that the player has not renamed is the place's name, ">::" and its level.
    std::string name;
    Cell cell;
    BookmarkKind kind = BookmarkKind::Resource;
    STORED_FIELDS(name, cell, kind)
};

struct Bookmarks {
    static constexpr auto KIND = "bookmarks";
    std::vector<Bookmark> all;
    STORED_FIELDS(all)
};

struct MapNode {
    IslandKind kind = IslandKind::Base;
    Cell cell;
    int level = 0;
    /// An island's richness; 0 for a plain one.
    int strength = 0;
    std::string name;
    /// These three for a base.
    int commanderId = 0;
    bool isShielded = false;
    int allianceId = 0;

    bool operator==(const MapNode&) const = default;
};

/// In whole cells, rounded down.
int distance(Cell from, Cell to);

/// Reads a cell from the request; refuses one that is off the map.
Cell readCell(Context& context);

ByteBuffer& writeCell(ByteBuffer& out, Cell cell);
void writeBookmark(ByteBuffer& out, const Bookmark& bookmark);
void writeMapNode(ByteBuffer& out, const MapNode& node);

/// Shows a toast, as the reply to a move does by itself.
void pushHome(Context& context);
void pushBookmarks(Context& context);
/// The client appends it.
void pushNewBookmark(Context& context, const Bookmark& bookmark);
void pushMapNode(Context& context, const MapNode& node);

} // namespace ironshoal::server
