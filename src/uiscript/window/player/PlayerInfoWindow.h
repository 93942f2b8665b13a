/// The commander's window: the profile, the skills, and the friends and blacklist.
#pragma once

#include "command/windows/SocialWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class PlayerInfoWindow : public baseThreeMenuWindow {
public:
    void windowUpdata(const PlayerInfoArguments& arguments);

protected:
    void init() override;
    void onEnter() override { refreshCurrentPage(); }
    void exitClickListener() override;

private:
    Ref<Page> createPageByIndex(int tab) override;
    void launchGuide();
};

} // namespace ironshoal
