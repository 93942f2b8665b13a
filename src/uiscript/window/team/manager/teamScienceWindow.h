/// The alliance's seven sciences, each of which unfolds into the donations that can be made to it.
#pragma once

#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class teamScienceWindow : public baseEmptyWindow {
public:
    teamScienceWindow() : baseEmptyWindow("teamScienceWindow", TITLE_BAR_HEIGHT) {}

protected:
    void init() override;
};

} // namespace ironshoal
