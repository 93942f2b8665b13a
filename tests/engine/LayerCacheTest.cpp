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

} // namespace
} // namespace ironshoal
