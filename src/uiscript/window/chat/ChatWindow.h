/// The world's, the alliance's and private chat, as three tabs of which only the chosen one has a page.
#pragma once

#include "command/windows/SocialWindows.h"
#include "framework/mComponent/MUIButtonGroup.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/Page.h"

namespace ironshoal {

class ChatCanvas;

/// It wears the three-tab frame's layout, but is no standard frame, and so does not move the function guide on.
class ChatWindow : public BaseWindow {
public:
    ChatWindow() : BaseWindow({.layout = "windowPageButton3"}) {}

    void windowUpdata(const ChatArguments& arguments);
    /// Without a tab, goes on to the next one.
    void turnChannel(std::optional<int> tab = std::nullopt);

protected:
    void init() override;

private:
    void showTab(int tab);
    void offerAlliance();
    /// The page, replaced first if it is of the other kind.
    template <class Canvas>
    Canvas& usePage();

    MUIButtonGroup buttongroup_;
    Ref<ChatCanvas> page_;
    /// Waits for the private tab to be chosen.
    std::string privatename_;
};

} // namespace ironshoal
