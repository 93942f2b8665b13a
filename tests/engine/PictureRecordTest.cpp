/*
 * Checks which squares of the screen a comparison of two pictures marks as changed. Each case
 * lists its draws as small boxes; these become recorded triangles, the later record is compared
 * with the earlier one into a grid, and the grid's rectangles are turned back into columns and
 * rows to match against the expected set.
 */
#include "engine/Damage.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace ironshoal {
namespace {

constexpr int SIDE = 128; ///< Of the screen: eight squares a side.

/// A box well within one square, by its column and row.
struct Piece {
    int column;
    int row;
    std::uint8_t shade = 255;
};

struct Draw {
    std::vector<Piece> pieces;
    SDL_Rect clip{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

using Picture = std::vector<Draw>;
using Squares = std::set<std::pair<int, int>>;

PictureRecord recorded(const Picture& picture) {
    PictureRecord record;
    for (const Draw& draw : picture) {
        std::vector<SDL_Vertex> vertices;
        for (const Piece& piece : draw.pieces) {
            // Two pixels stay free on each side: with squares of 16, column 1 spans 18 to 30
            // within 16 to 32, so a box touches no neighbouring square.
            const float left = static_cast<float>(piece.column * DamageGrid::SIDE + 2);
            const float top = static_cast<float>(piece.row * DamageGrid::SIDE + 2);
            const float right = left + 12;
            const float bottom = top + 12;
            const SDL_Color color{piece.shade, piece.shade, piece.shade, 255};
            for (const auto& [x, y] :
                 {std::pair{left, top}, {right, top}, {right, bottom}, {left, top}, {right, bottom}, {left, bottom}}) {
                vertices.push_back({{x, y}, color, {0, 0}});
            }
        }
        record.add({{nullptr, draw.blend}, draw.clip, vertices});
    }
    return record;
}

Squares marked(const Picture& earlier, const Picture& later) {
    DamageGrid grid;
    grid.reset(SIDE, SIDE);
    recorded(later).compare(recorded(earlier), grid);
    Squares squares;
    if (grid.empty()) {
        return squares;
    }
    for (const SDL_Rect& rect : grid.rectangles(SIDE * SIDE)) {
        // Rectangles are in pixels: x 16 with width 32 gives columns 1 and 2. A square marked
        // needlessly also lands in the set and fails the case.
        for (int row = rect.y / DamageGrid::SIDE; row < (rect.y + rect.h) / DamageGrid::SIDE; ++row) {
            for (int column = rect.x / DamageGrid::SIDE; column < (rect.x + rect.w) / DamageGrid::SIDE; ++column) {
                squares.emplace(column, row);
            }
        }
    }
    return squares;
}

TEST(PictureRecord, MarksOnlyWhatDiffersFromTheLastPicture) {
    struct Case {
        const char* what;
        Picture earlier;
        Picture later;
        Squares expected;
    };
    const Draw row{{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}};
    const Squares wholeRow{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    // Pieces are matched by content, not by index: in the second case {3, 0} comes one place later
    // and stays unmarked, while the piece that moves marks both {1, 0} and {1, 1}. A changed clip
    // or blend mode marks the whole draw, even the columns that lie wholly inside the new clip.
    const std::vector<Case> cases{
        {"the same picture", {row}, {row}, {}},
        {"a piece that moves, one that appears and one that changes, in one draw",
         {row},
         {{{{0, 0}, {1, 1}, {2, 0}, {6, 6}, {3, 0}, {4, 0, 128}}}},
         {{1, 0}, {1, 1}, {6, 6}, {4, 0}}},
        {"a draw that appears between others, and one that goes",
         {row, {{{5, 5}}}, {{{0, 7}}}, {{{7, 7}}}},
         {row, {{{2, 3}}}, {{{5, 5}}}, {{{7, 7}}}},
         {{2, 3}, {0, 7}}},
        {"two pieces that change their order, which may show where they overlap",
         {{{{0, 0}, {5, 5}}}},
         {{{{5, 5}, {0, 0}}}},
         {{5, 5}}},
        {"the same triangles within another clip", {row}, {{row.pieces, {0, 0, 40, 16}}}, wholeRow},
        {"the same triangles drawn otherwise", {row}, {{row.pieces, {}, SDL_BLENDMODE_NONE}}, wholeRow},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(marked(one.earlier, one.later), one.expected) << one.what;
    }
}

} // namespace
} // namespace ironshoal
