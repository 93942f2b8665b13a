/// The four editions of the game.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ironshoal {

/// The values are the device's country numbers.
enum class Edition { SimplifiedChinese, TraditionalChinese, English, French };

inline constexpr std::array EDITIONS{Edition::SimplifiedChinese, Edition::TraditionalChinese, Edition::English,
                                     Edition::French};

constexpr std::string_view editionCode(Edition edition) {
    // Indexed by the enumerator's value, so the codes must stand in the order in which `Edition`
    // declares its members.
    constexpr std::array<std::string_view, EDITIONS.size()> CODES{"sc", "tc", "en", "fr"};
    return CODES[static_cast<std::size_t>(edition)];
}

// Compares against the codes of `editionCode`, so the two cannot disagree. The match is exact:
// "en" gives English, "EN" gives nothing.
constexpr std::optional<Edition> parseEdition(std::string_view code) {
    for (const Edition edition : EDITIONS) {
        if (editionCode(edition) == code) {
            return edition;
        }
    }
    return std::nullopt;
}

} // namespace ironshoal
