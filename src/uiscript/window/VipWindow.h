/// What each VIP level grants, a page for each, and how far the player is from the next.
#pragma once

#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class MUIRichProgressBar;
class PageView;
class Sprite;
struct VipRow;

class VipWindow : public baseEmptyWindow {
public:
    /// Turns to the player's level, which may have risen while the window was covered.
    void windowUpdata();

private:
    struct LevelPage {
        const VipRow& row;
        /// Empty until the page or a neighbour is shown.
        Ref<Layout> sheet;
        Ref<Sprite> dot;
    };

    void init() override;
    void onEnter() override;

    void addPages();
    void turnBy(int pages);
    void pageTurned(int shown);
    void chargeListener();

    Ref<Layout> content_;
    Ref<PageView> pageView_;
    Ref<MUIRichProgressBar> bar_;
    std::vector<LevelPage> pages_;
};

} // namespace ironshoal
