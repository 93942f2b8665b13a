/// The alliance's daily sign-in, and the awards that all its members' sign-ins earn together.
#pragma once

#include "base/Signal.h"
#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class MUIProgressBar;

class TeamSignWindow : public baseEmptyWindow {
protected:
    void init() override;

private:
    void addMilestones();
    void refreshview();
    void askSign();
    void sign();
    void showHelp();

    Ref<Layout> content_;
    Ref<MUIProgressBar> bar_;
    Signal<> refreshed_;
};

} // namespace ironshoal
