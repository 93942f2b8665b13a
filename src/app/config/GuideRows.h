/// The steps of the new-player guide and the hints of the function guide.
#pragma once

#include "base/Geometry.h"

#include <optional>

namespace ironshoal {

/// The saved step of a player who has finished the guide.
inline constexpr int GUIDE_FINISHED_STEP = 65535;

/// A step's fixed target.
struct GuideTarget {
    Rect rect;
    bool fromTop = false;

    Rect onScreen(float designHeight) const {
        return {rect.x, fromTop ? designHeight - rect.y : rect.y, rect.w, rect.h};
    }
};

struct GuideRow {
    int sid = 0;
    /// Seconds after which the step ends by itself; 0 when a screen ends it.
    double delay = 0;
    /// 0 for no text.
    int desc = 0;
    int nextstep = 0;
    /// Nothing when the screen supplies the target, or there is none.
    std::optional<GuideTarget> rect;
    /// What the server is told when the step ends: the step to resume at, or `GUIDE_FINISHED_STEP`.
    std::optional<int> savestep;
};

/// The side of the ring on which the arrow and the bubble stand.
enum class HintSide { Above = 1, Below };

enum class HintBubble { GrowsRight, GrowsLeft, Centred };

struct FunguideRow {
    int sid = 0;
    int text = 0;
    /// The ring's lower-left corner at the design height 960; nothing for a hint that is only a text.
    std::optional<Vec2> arrowPoint;
    /// The same at 1136.
    Vec2 bigarrowPoint;
    double radarScale = 1;
    /// 1, 2 or 3: the corner to which the city is moved first.
    std::optional<int> direction;
    /// Whether the bottom bar first jumps to its left end.
    bool bottom = false;
    HintSide ad = HintSide::Above;
    HintBubble Offset = HintBubble::Centred;
    std::optional<int> next;
};

} // namespace ironshoal
