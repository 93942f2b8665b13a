/// The window of the gathering activity: a row for each resource, and its goals in a popup.
#pragma once

#include "command/windows/ActivityWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class CollectActivityWindow : public baseTwoMenuWindow {
public:
    explicit CollectActivityWindow(const ActivityArguments& arguments) : activity_(arguments.activity) {}

    void windowUpdata() { turnPage(); }

private:
    void init() override;
    Ref<Page> createPageByIndex(int tab) override;

    Ref<Activity> activity_;
};

} // namespace ironshoal
