/// The alliance window of a player who has none: the list to join from, and the form that founds one.
#pragma once

#include "command/windows/SocialWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class teamJoinWindow : public baseTwoMenuWindow {
public:
    explicit teamJoinWindow(const TeamJoinArguments& arguments) : firstPage_(arguments.page) {}

protected:
    void init() override;
    Ref<Page> createPageByIndex(int tab) override;

private:
    std::optional<int> firstPage_;
};

} // namespace ironshoal
