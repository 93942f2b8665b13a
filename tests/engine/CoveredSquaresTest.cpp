/*
 * Compares the rectangles that are left for black on a small screen with those worked out by hand.
 * Each case becomes a picture of one batch, or two when something blended is drawn first, and is
 * asked about a single part of the screen.
 */
#include "engine/Damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace ironshoal {
namespace {

constexpr int SIDE = 64; ///< Of the screen: four squares a side.

using Corners = std::vector<SDL_FPoint>;

// Two triangles of three corners each, which share the diagonal from the first corner to the
// opposite one.
Corners box(float x, float y, float w, float h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y}, {x + w, y + h}, {x, y + h}};
}

struct Case {
    const char* what;
    Corners triangles;
    SDL_BlendMode blend;
    SDL_Rect clip; ///< Empty for none.
    SDL_Rect part;
    std::vector<SDL_Rect> black;
    Corners blendedBefore = {}; ///< Drawn first in a batch of its own, with blending.
};

std::vector<SDL_Vertex> verticesOf(const Corners& corners) {
    std::vector<SDL_Vertex> vertices;
    for (const SDL_FPoint& corner : corners) {
        vertices.push_back({corner, {255, 255, 255, 255}, {0, 0}});
    }
    return vertices;
}

// Tuples can be ordered and compared, which SDL_Rect cannot. The order of the rectangles does not
// matter, but their division does: two halves do not equal the whole.
std::vector<std::tuple<int, int, int, int>> sorted(const std::vector<SDL_Rect>& rects) {
    std::vector<std::tuple<int, int, int, int>> all;
    for (const SDL_Rect& rect : rects) {
        all.emplace_back(rect.y, rect.x, rect.w, rect.h);
    }
    std::ranges::sort(all);
    return all;
}

TEST(CoveredSquares, BlackGoesOnlyWhereNoDrawWithoutBlendingCoversAWholeSquare) {
    const SDL_Rect screen{0, 0, SIDE, SIDE};
    // Squares are 16 pixels a side. The box from 8 to 56 wholly covers those from 16 to 48, which
    // leaves a frame of black. Under the slanted edge a square is covered when its far corner is
    // within x + y = 64: three squares in the top row, then two, one and none. An edge at 47.5
    // meets the centres of pixel column 47, so the squares from 32 to 48 stay uncovered.
    const std::vector<Case> cases{
        {"a whole screen drawn without blending", box(0, 0, SIDE, SIDE), SDL_BLENDMODE_NONE, {}, screen, {}},
        {"the same, blended", box(0, 0, SIDE, SIDE), SDL_BLENDMODE_BLEND, {}, screen, {screen}},
        {"squares that the draw only reaches into",
         box(8, 8, 48, 48),
         SDL_BLENDMODE_NONE,
         {},
         screen,
         {{0, 0, 64, 16}, {0, 16, 16, 32}, {48, 16, 16, 32}, {0, 48, 64, 16}}},
        {"a clip that keeps the draw to the left half",
         box(0, 0, SIDE, SIDE),
         SDL_BLENDMODE_NONE,
         {0, 0, 32, 64},
         screen,
         {{32, 0, 32, 64}}},
        {"the squares along a slanted edge",
         {{0, 0}, {64, 0}, {0, 64}},
         SDL_BLENDMODE_NONE,
         {},
         screen,
         {{48, 0, 16, 16}, {32, 16, 32, 16}, {16, 32, 48, 16}, {0, 48, 64, 16}}},
        {"an edge through the centres of a column of pixels, which the device may leave out",
         box(0, 0, 47.5F, SIDE),
         SDL_BLENDMODE_NONE,
         {},
         screen,
         {{32, 0, 32, 64}}},
        {"the same drawn twice, whose edges are still of one side only",
         [] {
             // The diagonal within a box has a triangle on either side, but the edge at 47.5 is
             // now met twice from the left, and must still count as an outer edge.
             Corners twice = box(0, 0, 47.5F, SIDE);
             const Corners again = box(0, 0, 47.5F, SIDE);
             twice.insert(twice.end(), again.begin(), again.end());
             return twice;
         }(),
         SDL_BLENDMODE_NONE,
         {},
         screen,
         {{32, 0, 32, 64}}},
        {"a part that lies across squares", {}, SDL_BLENDMODE_NONE, {}, {8, 8, 16, 16}, {{8, 8, 16, 16}}},
        {"a part within covered squares", box(0, 0, SIDE, SIDE), SDL_BLENDMODE_NONE, {}, {8, 8, 16, 16}, {}},
        {"a whole screen drawn without blending after a small blended box",
         box(0, 0, SIDE, SIDE),
         SDL_BLENDMODE_NONE,
         {},
         screen,
         {},
         box(2, 2, 4, 4)},
    };
    for (const Case& one : cases) {
        PictureRecord picture;
        // Goes in first, so that the unblended batch is drawn over it and must still count as
        // cover.
        if (!one.blendedBefore.empty()) {
            picture.add({{nullptr, SDL_BLENDMODE_BLEND}, {}, verticesOf(one.blendedBefore)});
        }
        picture.add({{nullptr, one.blend}, one.clip, verticesOf(one.triangles)});
        const CoveredSquares covered(picture, SIDE, SIDE, std::span(&one.part, 1));
        EXPECT_EQ(sorted(covered.uncovered(one.part)), sorted(one.black)) << one.what;
    }
}

} // namespace
} // namespace ironshoal
