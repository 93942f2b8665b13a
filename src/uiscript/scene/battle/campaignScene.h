/// The campaign map: the chapters along a route that scrolls sideways, under the icons of the bonuses that they earn.
#pragma once

#include "framework/window/BaseWindow.h"

namespace ironshoal {

class ScrollView;
class campaignItem;

class campaignScene : public BaseWindow {
public:
    campaignScene() : BaseWindow({.closeAction = false}) {}

protected:
    void init() override;
    void onEnter() override;

private:
    Ref<Node> addPicture(Node& parent, std::string_view name);
    void addRoute();
    void addTopBar();
    void effectStart();
    void followScroll();
    void scrollToChapter(const campaignItem& item);
    void startGuide();
    void endGuide();

    Ref<Node> background_;
    Ref<ScrollView> route_;
    Ref<Node> foreground_;
    std::vector<Ref<campaignItem>> items_;
    bool ismove_ = false;
};

} // namespace ironshoal
