/// The bag and the diamond shop.
#pragma once

#include "command/windows/ActivityWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class propMainWindow : public baseTwoMenuWindow {
public:
    // Arguments without a page turn to the bag, so a caller that names no tab still lands on a
    // definite one.
    void windowUpdata(const PropArguments& arguments) { turnPage(arguments.page.value_or(PropArguments::Bag)); }

private:
    void init() override;
    void reshow() override { refreshCurrentPage(); }
    Ref<Page> createPageByIndex(int tab) override;
};

} // namespace ironshoal
