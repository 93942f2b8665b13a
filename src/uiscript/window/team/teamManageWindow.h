/// The alliance window of a member: administration, the alliance's facilities, and the list of all alliances.
#pragma once

#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class teamManageWindow : public baseThreeMenuWindow {
protected:
    void init() override;
    Ref<Page> createPageByIndex(int tab) override;
};

} // namespace ironshoal
