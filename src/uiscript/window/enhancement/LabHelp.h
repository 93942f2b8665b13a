/// The help dialog of the universe lab's two pages.
#pragma once

#include "framework/display.h"
#include "framework/mComponent/PopOptions.h"

namespace ironshoal {

inline void showLabHelp(int text) {
    display::showPop({.info = text,
                      .flag = PopButtons::Confirm,
                      .confirtype = PopColor::Blue,
                      .color = DEFAULT_COLOR,
                      .htype = ALIGN_LEFT,
                      .mask = true});
}

} // namespace ironshoal
