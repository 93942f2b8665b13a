#include "engine/DeviceTextures.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

constexpr int WIDTH = 400;
constexpr int HEIGHT = 256;

/// Opaque but for a soft rim, a soft stripe down the middle and a clear corner.
std::uint8_t alphaAt(int x, int y) {
    constexpr int RIM = 12;
    const int edge = std::min({x, y, WIDTH - 1 - x, HEIGHT - 1 - y});
    if (x < 40 && y < 40) {
        return 0;
    }
    if (x >= WIDTH / 2 && x < WIDTH / 2 + 3) {
        return 100;
    }
    return edge < RIM ? static_cast<std::uint8_t>(edge * 20) : 255;
}

TEST(Coverage, SolidBandsReachOnlyOpaquePixelsAndTheBandsHoldAllThatIsInked) {
    Bitmap bitmap{WIDTH, HEIGHT, {}};
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            bitmap.pixels.insert(bitmap.pixels.end(), {255, 0, 0, alphaAt(x, y)});
        }
    }
    const Coverage coverage(bitmap, 1);
    // The whole image, and a part whose edges cut through cells and through the stripe.
    for (const Rect part : {Rect(0, 0, WIDTH, HEIGHT), Rect(21.5F, 30.25F, 190, 200)}) {
        const auto bands = coverage.bandsOf(part);
        float solidArea = 0;
        for (const auto& [box, solid] : bands) {
            if (solid) {
                solidArea += box.w * box.h;
                // The filter reaches a pixel beyond the band.
                for (int y = static_cast<int>(box.y) - 1; y <= static_cast<int>(box.top()); ++y) {
                    for (int x = static_cast<int>(box.x) - 1; x <= static_cast<int>(box.right()); ++x) {
                        ASSERT_EQ(alphaAt(x, y), 255) << "at " << x << ", " << y;
                    }
                }
            }
        }
        EXPECT_GT(solidArea, part.w * part.h / 4);
        for (int y = static_cast<int>(part.y); y < static_cast<int>(part.top()); ++y) {
            for (int x = static_cast<int>(part.x); x < static_cast<int>(part.right()); ++x) {
                const Vec2 middle(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
                ASSERT_TRUE(alphaAt(x, y) == 0 ||
                            std::ranges::any_of(bands, [&](const auto& band) { return band.box.contains(middle); }))
                    << "at " << x << ", " << y;
            }
        }
    }
}

} // namespace
} // namespace ironshoal
