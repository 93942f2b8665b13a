/// The army window: a formation to set up, the fleets that are out, and the repair of damaged mechas.
#pragma once

#include "command/windows/ArmyWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

/// Opening it again while it is open changes nothing about it.
class armyScene : public baseThreeMenuWindow {
public:
    explicit armyScene(ArmyArguments arguments) : arguments_(std::move(arguments)) {}

protected:
    void init() override;
    void onEnter() override;
    Ref<Page> createPageByIndex(int tab) override;
    void initPanel(int tab) override;

private:
    Ref<Page> createMechaPage();
    void refreshMarks();

    ArmyArguments arguments_;
};

} // namespace ironshoal
