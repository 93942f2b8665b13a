/// The two leader boards of the whole server: by fight value and by campaign stars.
#pragma once

#include "command/windows/CombatWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class rankMainWindow : public baseTwoMenuWindow {
public:
    void windowUpdata(const RankArguments& arguments) { turnPage(arguments.page); }

protected:
    void init() override;
    void onExit() override;
    Ref<Page> createPageByIndex(int tab) override;
};

} // namespace ironshoal
