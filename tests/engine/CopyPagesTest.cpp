/*
 * Checks the shelf packer on small pages: the places it hands out stay on the page and apart, a
 * place given back is used again, and a size that cannot fit is refused without leaving a trace.
 */
#include "engine/CopyPages.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

// Rectangles that merely touch along an edge do not intersect, so places may lie side by side.
bool overlap(const SDL_Rect& one, const SDL_Rect& other) {
    return SDL_HasIntersection(&one, &other) == SDL_TRUE;
}

TEST(ShelfPacking, PlacesNeverOverlapAndStayOnThePage) {
    constexpr SDL_Point PAGE{256, 128};
    ShelfPacker packer(PAGE);
    std::vector<SDL_Rect> taken;
    // Heights that share shelves and heights that need their own, until the page is full.
    const std::vector<SDL_Point> sizes{{60, 40}, {50, 38}, {100, 20}, {90, 44}, {30, 40}, {120, 20}, {80, 30}};
    // One round asks for 16,260 pixels and the page has 32,768, so four rounds ask for about twice
    // what it holds and some must be refused.
    for (int round = 0; round < 4; ++round) {
        for (const SDL_Point size : sizes) {
            if (const auto place = packer.take(size.x, size.y)) {
                EXPECT_GE(place->w, size.x);
                EXPECT_GE(place->h, size.y);
                taken.push_back(*place);
            }
        }
    }
    ASSERT_GT(taken.size(), sizes.size());
    ASSERT_LT(taken.size(), 4 * sizes.size()) << "the page should have filled up";
    const SDL_Rect page{0, 0, PAGE.x, PAGE.y};
    for (std::size_t one = 0; one < taken.size(); ++one) {
        SDL_Rect within{};
        // The part shared with the page equals the place itself just when no side of it sticks
        // out.
        EXPECT_TRUE(SDL_IntersectRect(&taken[one], &page, &within) && SDL_RectEquals(&within, &taken[one]));
        for (std::size_t other = one + 1; other < taken.size(); ++other) {
            EXPECT_FALSE(overlap(taken[one], taken[other])) << one << " and " << other;
        }
    }
}

TEST(ShelfPacking, APlaceGivenBackIsTakenAgainAndAnEmptyPageStartsOver) {
    // Two places of 45 take 90 of the 100 across, and a shelf 30 high leaves 10 of the 40 below
    // it.
    ShelfPacker packer({100, 40});
    const auto first = packer.take(45, 30);
    const auto second = packer.take(45, 30);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(packer.take(45, 30)) << "the only shelf is full and no other fits";

    packer.give(*first);
    // Smaller than the place given back, so it fits there, while the rest of the page still has no
    // room.
    const auto again = packer.take(40, 28);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x, first->x);
    EXPECT_EQ(again->y, first->y);

    packer.give(*again);
    packer.give(*second);
    EXPECT_TRUE(packer.empty());
    // With nothing left on it, a page takes a shelf of any height again.
    EXPECT_TRUE(packer.take(90, 36));
}

TEST(ShelfPacking, RefusesWhatCannotFit) {
    ShelfPacker packer({64, 64});
    EXPECT_FALSE(packer.take(64, 10)) << "no room for the gap beside it";
    EXPECT_FALSE(packer.take(10, 64));
    EXPECT_FALSE(packer.take(0, 10));
    EXPECT_TRUE(packer.empty());
}

} // namespace
} // namespace ironshoal
