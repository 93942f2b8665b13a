/// The geometry of the world map: cells, the areas that they are fetched in, and where both lie on the display.
#pragma once

#include "base/Geometry.h"

#include <compare>

namespace ironshoal {

/// The cells along each side of the world.
inline constexpr int MAP_SIDE = 600;
/// The cells of one area, across and down.
inline constexpr int MAP_SIZE_X = 4;
inline constexpr int MAP_SIZE_Y = 6;
inline constexpr int MAP_CELL_WIDTH = 170;
inline constexpr int MAP_CELL_HEIGHT = 160;

/// A place on the map, counted from 0 (the player sees it counted from 1). An area is named by its first cell.
struct Cell {
    int x = 0;
    int y = 0;

    auto operator<=>(const Cell&) const = default;
};

enum class MapNodeType { Player = 1, Npc };
inline constexpr MapNodeType MAPNODE_PLAYER = MapNodeType::Player;
inline constexpr MapNodeType MAPNODE_NPC = MapNodeType::Npc;

/// The island kind that is a player's base; every other kind is a resource island.
inline constexpr int PLAYER_BASE_SID = 1;

constexpr MapNodeType nodeTypeOf(int islandSid) {
    return islandSid == PLAYER_BASE_SID ? MAPNODE_PLAYER : MAPNODE_NPC;
}

/// The cell's top-left corner. Display y points up, so the map runs into negative y.
Vec2 transDisplayPoint(Cell cell);
/// The cell that holds a display point.
Cell transDataPoint(Vec2 point);
/// The area that holds a cell.
Cell getAreaPoint(Cell cell);
/// From the cell's bottom-left corner to that of its occupant's picture: a fixed scatter that hides the grid.
Vec2 getInnerFixPosition(Cell cell, MapNodeType type);

} // namespace ironshoal
