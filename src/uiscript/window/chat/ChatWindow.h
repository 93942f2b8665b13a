/// The world's, the alliance's and private chat, as three tabs of which only the chosen one has a page.
#pragma once

#include "command/windows/SocialWindows.h"
#include "framework/mComponent/MUIButtonGroup.h"
#include "framework/window/Page.h"
#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class ChatCanvas;

class ChatWindow : public baseEmptyWindow {
public:
    ChatWindow() : baseEmptyWindow("windowPageButton3", TAB_FRAME_HEIGHT) {}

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
