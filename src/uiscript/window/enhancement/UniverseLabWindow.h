/// The universe lab: the enhancement of whole mecha levels, and the copies that earn its material.
#pragma once

#include "command/windows/ArmyWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class UniverseLabWindow : public baseTwoMenuWindow {
public:
    void windowUpdata(const UniverseLabArguments& arguments);

protected:
    void init() override;
    Ref<Page> createPageByIndex(int tab) override;
    void exitClickListener() override;
};

} // namespace ironshoal
