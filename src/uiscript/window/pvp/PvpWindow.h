/// The arena: its challenges, its ranking and the formation that fights in it.
#pragma once

#include "app/data/player/Formation.h"
#include "command/windows/CombatWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class PvpWindow : public baseThreeMenuWindow {
public:
    void windowUpdata(const PvpArguments& arguments) { turnPage(arguments.page); }

protected:
    void init() override;
    void onEnter() override { refreshMyRank(); }
    Ref<Page> createPageByIndex(int tab) override;
    void initPanel(int tab) override;

private:
    /// Reloads the challenge page: at once if it is showing, or else when it is next shown.
    void refreshMyRank();

    /// As last announced, for the defence page to begin with.
    Formation troops_;
};

} // namespace ironshoal
