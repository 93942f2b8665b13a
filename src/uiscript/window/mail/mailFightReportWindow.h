/// One battle report, the player's own or one shared in the chat, with what can be done about it.
#pragma once

#include "command/windows/SocialWindows.h"
#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class MapNode;

class mailFightReportWindow : public baseEmptyWindow {
public:
    void windowUpdata(const MailReportArguments& arguments);

protected:
    void init() override;

private:
    void showSections();
    void offer(const std::string& button, bool active, void (mailFightReportWindow::*action)());

    void replay();
    void strikeBack();
    void showAttackerBase(const Ref<MapNode>& node);
    void chooseChannel();
    void discard();
    void reply();

    Ref<mailFightReportInfo> report_;
    Ref<Layout> content_;
};

} // namespace ironshoal
