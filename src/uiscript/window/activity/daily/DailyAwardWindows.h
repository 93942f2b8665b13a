/// The daily awards: the treasure search, and the sign-in with the monthly card.
#pragma once

#include "command/windows/ActivityWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class DailyAwardWindows : public baseTwoMenuWindow {
public:
    void windowUpdata(const DailyAwardArguments& arguments) { turnPage(arguments.page); }

private:
    void init() override;
    void reshow() override;
    Ref<Page> createPageByIndex(int tab) override;

    void markTabs();
};

} // namespace ironshoal
