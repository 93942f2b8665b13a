/// The operations hub, which houses the item factory, the arena and the universe lab.
#pragma once

#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class MISOWindow : public baseEmptyWindow {
protected:
    void init() override;
};

} // namespace ironshoal
