#include "app/data/map/MapGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace ironshoal {
namespace {

/// The scatter of the pictures repeats after so many cells.
constexpr int SCATTER_COLUMNS = 20;
constexpr int SCATTER_ROWS = 24;
constexpr int SCATTER_SIZE = SCATTER_COLUMNS * SCATTER_ROWS;

/// Arbitrary numbers, but the same in every run: those at both ends are chosen, and a generator fills the rest.
constexpr auto SCATTER = [] {
    std::array<int, SCATTER_SIZE> table{2928, 794206, 698852};
    constexpr std::array LAST{302013, 618224, 133949};
    std::uint64_t state = 2928;
    for (std::size_t i = 3; i < table.size(); ++i) {
        state = state * 48271 % 2147483647;
        table[i] = static_cast<int>(state % 1000000);
    }
    std::ranges::copy(LAST, table.end() - LAST.size());
    return table;
}();

/// How far a picture may stray from its cell's corner: bases are tall, and islands wide.
constexpr Cell BASE_PLAY{50, 14};
constexpr Cell ISLAND_PLAY{10, 52};

/// Unlike `%`, never negative.
int modulo(int value, int divisor) {
    return (value % divisor + divisor) % divisor;
}

} // namespace

Vec2 transDisplayPoint(Cell cell) {
    return Vec2(MAP_CELL_WIDTH * cell.x, -MAP_CELL_HEIGHT * cell.y);
}

Cell transDataPoint(Vec2 point) {
    return {static_cast<int>(std::floor(double{point.x} / MAP_CELL_WIDTH)),
            -static_cast<int>(std::ceil(double{point.y} / MAP_CELL_HEIGHT))};
}

Cell getAreaPoint(Cell cell) {
    return {cell.x - modulo(cell.x, MAP_SIZE_X), cell.y - modulo(cell.y, MAP_SIZE_Y)};
}

Vec2 getInnerFixPosition(Cell cell, MapNodeType type) {
    const auto index =
        static_cast<std::size_t>(modulo(cell.x, SCATTER_COLUMNS) + modulo(cell.y, SCATTER_ROWS) * SCATTER_COLUMNS);
    const Cell play = type == MAPNODE_PLAYER ? BASE_PLAY : ISLAND_PLAY;
    return Vec2(SCATTER[index] % play.x, SCATTER[SCATTER_SIZE - 1 - index] % play.y);
}

} // namespace ironshoal
