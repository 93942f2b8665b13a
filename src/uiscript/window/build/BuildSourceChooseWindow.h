/// The choice of what to build on an empty site of the production island.
#pragma once

#include "command/windows/BuildWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class BuildSourceChooseWindow : public baseTwoMenuWindow {
public:
    explicit BuildSourceChooseWindow(const BuildSourceChooseArguments& arguments) : site_(arguments.index) {}
    void windowUpdata(const BuildSourceChooseArguments& arguments);

protected:
    void init() override;

private:
    Ref<Page> createPageByIndex(int tab) override;

    int site_;
};

} // namespace ironshoal
