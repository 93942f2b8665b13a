/// The main-line tasks, the daily tasks with their star awards, and the achievements.
#pragma once

#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class taskMainWindow : public baseThreeMenuWindow {
private:
    enum Tab { MainLine = 1, Daily, Achievements };

    void init() override;
    void reshow() override { refreshCurrentPage(); }
    void exitClickListener() override;
    Ref<Page> createPageByIndex(int tab) override;

    void markTabs();
};

} // namespace ironshoal
