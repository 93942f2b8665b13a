/// The design size, the folders of images that vary, and the constants that all screens share.
#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

#include <string>

namespace ironshoal {

inline constexpr Size SHORT_DESIGN{640, 960};
inline constexpr Size TALL_DESIGN{640, 1136};

/// The design size whose shape is nearer to the view's; the tall one on a tie.
Size designSizeFor(Size view);
/// The design size of this run.
Size UI_VSIZE();
bool isTallDesign();

/// The folder of the images that exist once for each design size. Both folders end in a slash.
std::string imageurl();
/// The folder of the images that carry text.
std::string imageLanguageurl();

enum class Alignment { Center, Left, Right, Top, Bottom, BottomLeft, BottomRight, TopLeft, TopRight };

inline constexpr auto ALIGN_CENTER = Alignment::Center;
inline constexpr auto ALIGN_LEFT = Alignment::Left;
inline constexpr auto ALIGN_RIGHT = Alignment::Right;
inline constexpr auto ALIGN_TOP = Alignment::Top;
inline constexpr auto ALIGN_BOTTOM = Alignment::Bottom;
inline constexpr auto ALGIN_BOTTOM_LEFT = Alignment::BottomLeft;
inline constexpr auto ALGIN_BOTTOM_RIGHT = Alignment::BottomRight;
inline constexpr auto ALGIN_TOP_LEFT = Alignment::TopLeft;
inline constexpr auto ALGIN_TOP_RIGHT = Alignment::TopRight;

inline constexpr float DEFAULT_SIZE = 24;

// The bands of z-order on the running scene. Its interface layer lies at 0.
inline constexpr int WINDOW_ORDER = 500;
inline constexpr int MODAL_ORDER = 550;
inline constexpr int GUIDE_ORDER = 600;
inline constexpr int MASK_ORDER = 1000;
/// Dialogs; toasts and the busy overlay count from here.
inline constexpr int TOP_ORDER = 2000;
inline constexpr int FRONTMOST_ORDER = 99999;

namespace display {

inline constexpr Color COLOR_GREEN = COLOR_GRASS_GREEN;
inline constexpr Color COLOR_BLUE = COLOR_ACID_BLUE;
inline constexpr Color COLOR_GERY = COLOR_DEEP_GRAY;

} // namespace display
} // namespace ironshoal
