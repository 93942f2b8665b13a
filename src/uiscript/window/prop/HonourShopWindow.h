/// The shop whose goods cost honour medals and defence glory, and ask for a military rank.
#pragma once

#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class HonourShopWindow : public baseEmptyWindow {
protected:
    void init() override;

private:
    void refreshMedals();

    Ref<Layout> content_;
};

} // namespace ironshoal
