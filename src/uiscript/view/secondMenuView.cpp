/*
 * Builds one button for each title along the menu bar, and keeps the chosen tab, the button states
 * and the list in step. A click leads to showIndex, which marks the button, has the subclass fill
 * the list through updateList, and scrolls to the top.
 */
#include "uiscript/view/secondMenuView.h"

#include "engine/ListView.h"
#include "framework/Language.h"
#include "framework/window/propSecondMemu.h"
#include "uiscript/control/exclamationExtend.h"

namespace ironshoal {

void secondMenuView::init() {
    Page::init();
    listview_ = getChild<ListView>("listview_content");
    const auto bar = getChild("img_menubg");
    const double slotWidth = bar->getSize().w / static_cast<double>(titles_.size());
    for (int tab = 1; const int title : titles_) {
        const auto button = bar->add<propSecondMemu>(display::trans(title));
        button->setName("second_" + std::to_string(tab));
        // Centres each button in its slot: three tabs on a bar 600 wide stand at 100, 300 and 500.
        button->setPosition({slotWidth * (tab - 0.5), bar->getSize().h / 2});
        button->SECOND_CLICK.addEventListener(handler(this, [this, tab] { showIndex(tab); }));
        secondMenuList_.push_back(button);
        ++tab;
    }
}

void secondMenuView::showIndex(int tab) {
    // Stores the new tab and compares the old one in one go. The initial 0 matches no tab, so the
    // first showIndex(1) always fills the list.
    if (std::exchange(currentSecond_, tab) == tab) {
        return;
    }
    for (int other = 1; const auto& button : secondMenuList_) {
        button->setState(other++ == tab ? propSecondMemu::State::Chosen : propSecondMemu::State::Normal);
    }
    updateList(tab);
    listview_->scrollToTop();
}

void secondMenuView::markTabs(const std::function<bool(int)>& waits) {
    constexpr Vec2 MARK{146, 56};
    for (int tab = 1; const auto& button : secondMenuList_) {
        exclamationExtend::showExclamation(*button, waits(tab++), MARK);
    }
}

} // namespace ironshoal
