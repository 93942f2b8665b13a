/// The strip across the bottom of the main scene: the latest chat line, over the row of the game's main buttons.
#pragma once

#include "engine/Layout.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

class ChatElement;
class ListView;
class RichButton;

class BottombarView : public Layout, IEventListener {
public:
    /// How far up from its bottom edge the strip's image is solid: the chat line above the buttons lets the map
    /// through.
    static constexpr float SOLID_DEPTH = 111;

protected:
    void init() override;

private:
    void addButtons();
    /// The button is named "btn_icon_" and `icon`, as its images are.
    void createButton(std::string_view icon, int caption, Callback<> clicked);
    void initChat();
    void followBadges();
    void followGuides();

    void refreshBadges();
    void showChatLine(const Ref<ChatElement>& message);
    void holdRow(bool held);
    void fadeCutTabs();

    void openCampaign();
    void openChat();
    void askForGiftCode();

    Ref<ListView> row_;
};

} // namespace ironshoal
