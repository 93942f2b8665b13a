/// The framed portrait of a kind of mecha.
#pragma once

#include "engine/Layout.h"

#include <optional>

namespace ironshoal {

class Sprite;

/// Anchored at its centre. The frame takes the middle two thirds of the box, and the mecha may reach beyond it.
class macheImage : public Layout {
public:
    static constexpr Size SIZE{150, 150};

    /// Without a sid it shows the frame alone.
    explicit macheImage(std::optional<int> sid = std::nullopt);

    /// The sid must have a row.
    void setDataId(int sid);

private:
    Ref<Sprite> mecheimg_;
    /// The part of the frame that a mecha may cover.
    Size room_;
};

} // namespace ironshoal
