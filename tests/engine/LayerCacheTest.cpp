#include "engine/LayerCache.h"

#include <gtest/gtest.h>

#include <array>

namespace ironshoal {
namespace {

/// Adds a square of white, as a node would draw it, with the clip of a layer that sets none.
void square(LayerRecording& picture, const void* drawer, Rect box, std::uint8_t alpha = 255) {
    constexpr float UNCLIPPED = 1e6F;
    const SDL_Color color{255, 255, 255, alpha};
    const auto corner = [&](float x, float y) { return SDL_Vertex{{x, y}, color, {0, 0}}; };
    const std::array corners{corner(box.x, box.y), corner(box.right(), box.y), corner(box.right(), box.top()),
                             corner(box.x, box.top())};
    picture.add(drawer, {}, Rect(-UNCLIPPED, -UNCLIPPED, 2 * UNCLIPPED, 2 * UNCLIPPED), {}, corners);
}

TEST(LayerCaching, ALabelOverABreathingGlowIsDrawnAsUsualRatherThanItsCanvasAnewAtEachBreath) {
    // A glow fades in over the ground for a second, then rests for three, and a label lies over it.
    constexpr int CYCLE = 240;
    constexpr int SHOWN = 60;
    constexpr int PICTURES = 5 * CYCLE;
    const Rect seen(0, 0, 400, 400);
    const std::array<char, 3> drawers{};
    const void* ground = &drawers[0];
    const void* glow = &drawers[1];
    const void* label = &drawers[2];

    LayerCache cache;
    int redraws = 0;
    int labelCached = 0;
    for (int picture = 0; picture < PICTURES; ++picture) {
        auto& recording = cache.recording();
        square(recording, ground, cache.regionFor(seen, false));
        const int phase = picture % CYCLE;
        const bool glowing = phase >= CYCLE - SHOWN;
        if (glowing) {
            square(recording, glow, {100, 100, 150, 150}, static_cast<std::uint8_t>(phase));
        }
        square(recording, label, {120, 120, 110, 110});
        const auto plan = cache.plan(seen);
        const bool labelLive = plan.canvasOf.back() == LayerCache::LIVE;
        // What is drawn as usual and what a canvas shows must keep their order.
        ASSERT_TRUE(!glowing || labelLive) << "at picture " << picture;
        labelCached += labelLive ? 0 : 1;
        redraws += plan.redraw ? 1 : 0;
        cache.drawn(plan, true);
    }
    // Ground and label are kept at first; the label then waits out a few breaths before it is kept again.
    EXPECT_GT(labelCached, 0);
    EXPECT_LE(redraws, 5) << "each breath would draw the canvas twice: once when it comes, once when it is gone";
}

TEST(LayerCaching, SomethingSmallThatMovesUnderAStillBuildingIsDrawnInABoxAndTheBuildingIsKept) {
    const Rect seen(0, 0, 600, 600);
    const std::array<char, 4> drawers{};
    const void* ground = &drawers[0];
    const void* robot = &drawers[1];
    const void* building = &drawers[2];
    const void* lamp = &drawers[3];

    LayerCache cache;
    int redraws = 0;
    for (int picture = 0; picture < 200; ++picture) {
        auto& recording = cache.recording();
        square(recording, ground, cache.regionFor(seen, false));
        // It walks from open ground under the building and out again, and is drawn before it.
        const Rect walker(100 + 2.0F * static_cast<float>(picture), 300, 20, 20);
        square(recording, robot, walker);
        square(recording, building, {200, 200, 200, 200}, 200);
        // A lamp that has long kept still starts to blink.
        square(recording, lamp, {450, 100, 10, 10}, picture < 120 ? 255 : static_cast<std::uint8_t>(picture));
        const auto plan = cache.plan(seen);
        redraws += plan.redraw ? 1 : 0;
        if (picture >= LayerCache::STILL_PICTURES) {
            ASSERT_NE(plan.canvasOf[2], LayerCache::LIVE) << "at picture " << picture;
            const bool boxed = std::ranges::any_of(
                plan.boxes, [&](Rect box) { return box.intersection(walker.grown(1)) == walker.grown(1); });
            // Whatever moves under a kept piece must lie in a box, where the pieces are drawn as usual in order.
            ASSERT_TRUE(boxed || !walker.intersects({200, 200, 200, 200})) << "at picture " << picture;
        }
        if (picture > 120) {
            ASSERT_TRUE(std::ranges::any_of(plan.boxes,
                                            [](Rect box) {
                                                return box.contains({455, 105});
                                            }))
                << "the canvas still shows the lamp as it was, at picture " << picture;
        }
        for (std::size_t one = 0; one < plan.boxes.size(); ++one) {
            for (std::size_t other = one + 1; other < plan.boxes.size(); ++other) {
                ASSERT_FALSE(plan.boxes[one].intersects(plan.boxes[other])) << "drawn twice where boxes meet";
            }
        }
        cache.drawn(plan, true);
    }
    EXPECT_LE(redraws, 1);
}

TEST(LayerCaching, ACanvasThatChangesALittleIsDrawnAnewOnlyWhereItChanges) {
    const Rect seen(0, 0, 400, 400);
    const std::array<char, 3> drawers{};
    const void* ground = &drawers[0];
    const void* building = &drawers[1];
    const void* crate = &drawers[2];
    struct Case {
        Rect crate;
        bool narrowed;
    };
    for (const Case& test : {Case{{100, 100, 100, 100}, true}, Case{{0, 0, 300, 300}, false}}) {
        LayerCache cache;
        std::vector<LayerCache::Plan> redraws;
        for (int picture = 0; picture < 120; ++picture) {
            auto& recording = cache.recording();
            square(recording, ground, cache.regionFor(seen, false));
            square(recording, building, {50, 50, 200, 200}, 200);
            // It comes to rest after the canvas has been drawn.
            if (picture >= 30) {
                square(recording, crate, test.crate, 100);
            }
            auto plan = cache.plan(seen);
            if (plan.redraw) {
                redraws.push_back(plan);
            }
            cache.drawn(plan, true);
        }
        ASSERT_EQ(redraws.size(), 2U);
        const auto& later = redraws.back();
        EXPECT_NE(later.canvasOf.back(), LayerCache::LIVE);
        if (!test.narrowed) {
            EXPECT_TRUE(later.within.empty()) << "most of the canvas changes";
            continue;
        }
        const Rect around = test.crate.grown(1);
        ASSERT_EQ(later.within.size(), 1U);
        EXPECT_EQ(later.within.front(), around);
        EXPECT_TRUE(std::ranges::find(later.boxes, around) != later.boxes.end())
            << "the old canvas is shown meanwhile, and must not be where it changes";
    }
}

} // namespace
} // namespace ironshoal
