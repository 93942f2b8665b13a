/// The named styles that a span's `class` refers to. A rich text knows only the set that it was given.
#pragma once

#include "base/Color.h"

#include <optional>
#include <span>
#include <string_view>

namespace ironshoal {

struct MarkupStyle {
    std::string_view key;
    Color color;
    std::optional<float> size = std::nullopt; ///< Without one the span keeps the label's size.
};

using StyleSet = std::span<const MarkupStyle>;

namespace cssstyle {

/// For dialogs, toasts and the notice board.
inline constexpr MarkupStyle alter[] = {
    {"red", COLOR_RED},
    {"blue", COLOR_ACID_BLUE},
    {"green", COLOR_GRASS_GREEN},
    {"white", COLOR_WHITE},
    {"yellow", COLOR_YELLOW},
    {"hight_green", {112, 255, 213}},
    {"red_32", COLOR_RED, 32},
    {"blue_32", COLOR_ACID_BLUE, 32},
    {"green_32", COLOR_GRASS_GREEN, 32},
    {"white_32", COLOR_WHITE, 32},
    {"yellow_32", COLOR_YELLOW, 32},
};

/// For the help pages.
inline constexpr MarkupStyle helpsystem[] = {
    {"title", COLOR_ACID_BLUE, 32},
    {"subtitle", COLOR_ACID_BLUE, 28},
    {"warning", COLOR_RED, 24},
    {"faq", COLOR_GRASS_GREEN, 24},
};

} // namespace cssstyle
} // namespace ironshoal
