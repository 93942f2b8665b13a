/// The military ranks with the promotion to the next, and the honour ranking with its daily medals.
#pragma once

#include "command/windows/SocialWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class HonorWindow : public baseTwoMenuWindow {
public:
    void windowUpdata(const HonorArguments& arguments) { turnPage(arguments.page); }

protected:
    void init() override;
    Ref<Page> createPageByIndex(int tab) override;
};

} // namespace ironshoal
