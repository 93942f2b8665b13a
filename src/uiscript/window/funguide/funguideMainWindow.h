/// The function guide's topics, each of which offers five destinations to be led to.
#pragma once

#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class funguideMainWindow : public baseEmptyWindow {
protected:
    void init() override;
};

} // namespace ironshoal
