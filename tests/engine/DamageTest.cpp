#include "engine/Damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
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

Squares reached(const std::vector<SDL_Rect>& rectangles);

TEST(ScreenDamage, BlackGoesOnlyWhereTheLastPictureLeftSomethingThatThisOneDoesNotDrawOver) {
    // Pieces smaller than a square, which cover none, on a target that holds the last picture.
    const Picture earlier{{{{1, 1}, {3, 2}, {5, 5}, {6, 1}}, {}, SDL_BLENDMODE_NONE}, {{{2, 6}}}};
    // The first piece changes its shade where it stands, the second moves, the third is now blended, the fourth stays
    // as it was, and the blended piece changes its shade.
    const Picture later{{{{1, 1, 90}, {4, 2}, {6, 1}}, {}, SDL_BLENDMODE_NONE}, {{{5, 5}, {2, 6, 90}}}};
    const auto blackAt = [&](int keptPictures) {
        ScreenDamage damage;
        for (const Picture* picture : {&earlier, &earlier, &later}) {
            damage.begin({SIDE, SIDE}, keptPictures);
            const PictureRecord record = recorded(*picture);
            for (const auto& batch : record.batches()) {
                damage.record({batch.material, batch.clip, record.triangles(batch)});
            }
            damage.end();
        }
        CoveredSquares covered(damage.picture(), SIDE, SIDE, damage.parts());
        covered.holding(damage.heldBeneath());
        Squares black;
        for (const SDL_Rect& part : damage.parts()) {
            black.merge(reached(covered.uncovered(part)));
        }
        return black;
    };
    // Where it moved to, the target holds black already.
    EXPECT_EQ(blackAt(1), (Squares{{3, 2}, {5, 5}, {2, 6}}));
    // A target that holds an older picture may hold anything where the pictures since changed.
    EXPECT_EQ(blackAt(2), (Squares{{1, 1}, {3, 2}, {4, 2}, {5, 5}, {2, 6}}));
}

/// The squares that rectangles in pixels reach.
Squares reached(const std::vector<SDL_Rect>& rectangles) {
    Squares squares;
    for (const SDL_Rect& rect : rectangles) {
        for (int row = rect.y / DamageGrid::SIDE; row * DamageGrid::SIDE < rect.y + rect.h; ++row) {
            for (int column = rect.x / DamageGrid::SIDE; column * DamageGrid::SIDE < rect.x + rect.w; ++column) {
                squares.emplace(column, row);
            }
        }
    }
    return squares;
}

TEST(DamageGrid, ManyScatteredMarksBecomeFewRectanglesThatCoverThemClosely) {
    constexpr int SQUARES = 80; ///< Of the screen, a side.
    constexpr int ALL = SQUARES * SQUARES;
    struct Case {
        const char* what;
        Squares marks;
        std::size_t mostCovered; ///< Squares.
    };
    const auto checkerboard = [](int left, int top, int side) {
        Squares squares;
        for (int row = top; row < top + side; ++row) {
            for (int column = left + (row - top) % 2; column < left + side; column += 2) {
                squares.emplace(column, row);
            }
        }
        return squares;
    };
    Squares clusters = checkerboard(3, 5, 10);
    clusters.merge(checkerboard(41, 17, 10));
    clusters.merge(checkerboard(61, 63, 10));
    Squares diagonal;
    for (int step = 0; step < SQUARES; ++step) {
        diagonal.emplace(step, step);
    }
    // Spread as evenly as a hash spreads them: most squares of the screen have one near.
    Squares scattered;
    for (std::uint32_t mark = 0; mark < 2000; ++mark) {
        const std::uint32_t square = mark * 2654435761U % ALL;
        scattered.emplace(static_cast<int>(square % SQUARES), static_cast<int>(square / SQUARES));
    }
    const std::vector<Case> cases{
        {"a few marks apart, each a rectangle of its own", {{1, 1}, {20, 3}, {40, 40}, {79, 79}, {0, 79}}, 5},
        // Three boxes of ten squares a side, each taken a square wider on every side at most.
        {"three clusters of 50 marks, each scattered over its box", clusters, 3 * 12 * 12},
        {"a diagonal line of marks across the screen", diagonal, ALL / 10},
        {"2,000 marks scattered over the whole screen", scattered, ALL},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        DamageGrid grid;
        grid.reset(SQUARES * DamageGrid::SIDE, SQUARES * DamageGrid::SIDE);
        for (const auto& [column, row] : one.marks) {
            grid.mark(Rect(column * DamageGrid::SIDE + 4, row * DamageGrid::SIDE + 4, 8, 8));
        }
        const auto rectangles = grid.rectangles(ScreenDamage::MOST_PARTS);
        EXPECT_LE(rectangles.size(), ScreenDamage::MOST_PARTS);
        for (const SDL_Rect& rect : rectangles) {
            EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= SQUARES * DamageGrid::SIDE &&
                        rect.y + rect.h <= SQUARES * DamageGrid::SIDE);
        }
        const Squares covered = reached(rectangles);
        EXPECT_TRUE(std::ranges::includes(covered, one.marks));
        EXPECT_LE(covered.size(), one.mostCovered);
    }
}

/// A picture of boxes in pixels, each of one colour and drawn over those before it.
struct Box {
    SDL_Rect place;
    std::uint32_t colour;
};

/// What a back buffer holds: a colour for each pixel, black where nothing was drawn.
struct Buffer {
    static constexpr int WIDTH = 256;
    static constexpr int HEIGHT = 192;

    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(WIDTH * HEIGHT, 0);

    /// Draws the boxes within `part` only, begun on black, as the renderer draws a part of a picture.
    void draw(const std::vector<Box>& boxes, const SDL_Rect& part) {
        fill(part, 0);
        for (const Box& box : boxes) {
            SDL_Rect inPart{};
            if (SDL_IntersectRect(&box.place, &part, &inPart)) {
                fill(inPart, box.colour);
            }
        }
    }

    void fill(const SDL_Rect& area, std::uint32_t colour) {
        for (int y = std::max(area.y, 0); y < std::min(area.y + area.h, HEIGHT); ++y) {
            for (int x = std::max(area.x, 0); x < std::min(area.x + area.w, WIDTH); ++x) {
                pixels[static_cast<std::size_t>(y) * WIDTH + x] = colour;
            }
        }
    }
};

/// Something moves, appears, goes and changes at each picture, so that each of a few pictures in a row changes a
/// place that the others do not.
std::vector<Box> pictureAt(int picture) {
    std::vector<Box> boxes{{{0, 0, Buffer::WIDTH, Buffer::HEIGHT}, 0x203040}, {{40, 30, 60, 40}, 0x808080}};
    boxes.push_back({{(picture * 23) % 220, (picture * 13) % 160, 20, 24}, 0xff0000});
    if (picture % 7 >= 3 && picture % 7 < 5) {
        boxes.push_back({{150 + picture % 3 * 30, 120, 18, 18}, 0x00ff00});
    }
    boxes[1].colour = picture % 3 == 0 ? 0x808080 : 0x8080ff;
    return boxes;
}

std::vector<SDL_Vertex> trianglesOf(const SDL_Rect& place, std::uint32_t colour) {
    const auto channel = [&](int shift) { return static_cast<Uint8>(colour >> shift); };
    const SDL_Color color{channel(16), channel(8), channel(0), 255};
    const float left = static_cast<float>(place.x);
    const float top = static_cast<float>(place.y);
    const float right = static_cast<float>(place.x + place.w);
    const float bottom = static_cast<float>(place.y + place.h);
    std::vector<SDL_Vertex> vertices;
    for (const auto& [x, y] :
         {std::pair{left, top}, {right, top}, {right, bottom}, {left, top}, {right, bottom}, {left, bottom}}) {
        vertices.push_back({{x, y}, color, {0, 0}});
    }
    return vertices;
}

TEST(ScreenDamage, ARingOfBackBuffersShowsEachPictureWhole) {
    // A platform that swaps through `buffers` back buffers, each keeping what was last drawn into it, so that the one
    // drawn into is as many pictures old: what the picture draws there, in its parts, must leave what a whole picture
    // would. Five is more than the changes that are kept, and is drawn whole.
    constexpr int PICTURES = 30;
    constexpr SDL_Rect WHOLE{0, 0, Buffer::WIDTH, Buffer::HEIGHT};
    for (int buffers = 1; buffers <= 5; ++buffers) {
        ScreenDamage damage;
        std::vector<Buffer> ring(static_cast<std::size_t>(buffers));
        std::vector<int> drawnAt(ring.size(), -1);
        int partial = 0;
        for (int picture = 0; picture < PICTURES; ++picture) {
            const auto slot = static_cast<std::size_t>(picture % buffers);
            damage.begin({Buffer::WIDTH, Buffer::HEIGHT}, drawnAt[slot] < 0 ? 0 : picture - drawnAt[slot]);
            const std::vector<Box> boxes = pictureAt(picture);
            if (damage.recording()) {
                for (const Box& box : boxes) {
                    const auto triangles = trianglesOf(box.place, box.colour);
                    damage.record({{nullptr, SDL_BLENDMODE_NONE}, {}, triangles});
                }
            }
            Buffer& buffer = ring[slot];
            if (damage.end()) {
                for (const SDL_Rect& part : damage.parts()) {
                    buffer.draw(boxes, part);
                }
                partial += static_cast<int>(reached({damage.parts().begin(), damage.parts().end()}).size() <
                                            static_cast<std::size_t>(WHOLE.w * WHOLE.h / (16 * 16)));
            } else {
                buffer.draw(boxes, WHOLE);
            }
            drawnAt[slot] = picture;
            Buffer whole;
            whole.draw(boxes, WHOLE);
            ASSERT_TRUE(buffer.pixels == whole.pixels)
                << "picture " << picture << " in a ring of " << buffers << " back buffers";
        }
        if (buffers <= static_cast<int>(ScreenDamage::MOST_KEPT_PICTURES)) {
            EXPECT_GT(partial, PICTURES / 2) << "in a ring of " << buffers;
        } else {
            EXPECT_EQ(partial, 0);
        }
    }
}

} // namespace
} // namespace ironshoal
