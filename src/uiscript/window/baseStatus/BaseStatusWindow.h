/// The whole base on three tabs: its output, its fight buffs and its constructions.
#pragma once

#include "command/windows/BuildWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class BaseStatusWindow : public baseThreeMenuWindow {
public:
    void windowUpdata(const BaseStatusArguments& arguments) { turnPage(arguments.page); }

protected:
    void init() override;

private:
    Ref<Page> createPageByIndex(int tab) override;
    void reshow() override { refreshCurrentPage(); }
    void exitClickListener() override;
    void startGuide();
};

} // namespace ironshoal
