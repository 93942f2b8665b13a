/// Colours of eight bits a channel, and the game's named ones.
#pragma once

#include <cstdint>

namespace ironshoal {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        // Each cast keeps the low eight bits of its shift, so 0xFA493C gives 250, 73, 60. Bits
        // above the lowest 24 are dropped, and alpha stays at its default of 255.
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    // Expects 0 to 255; the cast would wrap 256 round to 0.
    constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }

    /// Tints this colour with another, channel by channel.
    constexpr Color operator*(Color tint) const {
        // Adding 127 before the division rounds to the nearest value: 200 times 150 gives 118,
        // where plain division would give 117. A channel of 255 leaves the other one unchanged.
        constexpr auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {times(r, tint.r), times(g, tint.g), times(b, tint.b), times(a, tint.a)};
    }

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color COLOR_WHITE{255, 255, 255};
inline constexpr Color COLOR_BLACK{0, 0, 0};
inline constexpr Color COLOR_ACID_BLUE{64, 178, 232};
inline constexpr Color COLOR_GRASS_GREEN{96, 227, 52};
inline constexpr Color COLOR_RED{250, 73, 60};
inline constexpr Color COLOR_GRAY{215, 216, 214};
inline constexpr Color COLOR_DEEP_GRAY{107, 106, 106};
inline constexpr Color COLOR_YELLOW{240, 214, 70};
inline constexpr Color DEFAULT_COLOR = COLOR_WHITE;

} // namespace ironshoal
