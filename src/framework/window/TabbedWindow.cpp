/*
 * Turns the choice of a tab into a visible page. The button group reports the chosen tab to
 * `showPage`, which hides the current page and then either shows the kept one and has it redrawn,
 * or builds a new one. `panels_` holds the pages built so far, and `currentIndex_` the tab chosen
 * last, whether or not it has a page.
 */
#include "framework/window/TabbedWindow.h"

#include "engine/Button.h"
#include "framework/Guidance.h"
#include "framework/ScreenMask.h"
#include "framework/mComponent/MUIButtonGroup.h"

namespace ironshoal {

TabbedWindow::TabbedWindow(int tabCount)
    : baseEmptyWindow("windowPageButton" + std::to_string(tabCount), TAB_FRAME_HEIGHT), tabCount_(tabCount),
      buttonGroup_(std::make_unique<MUIButtonGroup>()) {}

// Defined here because the header only declares `MUIButtonGroup`, and the `unique_ptr` needs the
// whole type to delete it.
TabbedWindow::~TabbedWindow() = default;

void TabbedWindow::init() {
    baseEmptyWindow::init();
    for (int tab = 1; tab <= tabCount_; ++tab) {
        buttonGroup_->addButton(getMenuBtnByIndex(tab));
    }
    buttonGroup_->addGroupListener(handler(this, &TabbedWindow::showPage));
}

void TabbedWindow::setMenuTitlebyIndex(int tab, std::string_view text) {
    getMenuBtnByIndex(tab)->setTitleText(text);
}

Ref<Button> TabbedWindow::getMenuBtnByIndex(int tab) const {
    return getChild<Button>("button_page_" + std::to_string(tab));
}

std::vector<Ref<Node>> TabbedWindow::risingNodes() const {
    std::vector nodes{getChild("upcutline")};
    for (int tab = 1; tab <= tabCount_; ++tab) {
        nodes.push_back(getMenuBtnByIndex(tab));
    }
    return nodes;
}

void TabbedWindow::turnPage(std::optional<int> tab) {
    buttonGroup_->setCurrentButtonByIndex(tab.value_or(currentIndex_.value_or(1)));
}

void TabbedWindow::refreshCurrentPage() {
    if (const auto page = getCurrentPage()) {
        page->updataview();
    }
}

void TabbedWindow::dropPages() {
    // The map is emptied before the pages go. The current index stays, so `turnPage` without a tab
    // builds that tab's page anew.
    for (const auto& [tab, page] : std::exchange(panels_, {})) {
        page->removeFromParent();
    }
}

void TabbedWindow::showPage(int tab) {
    constexpr double BUILD_DELAY = 0.1;
    // This may be the page of the same tab, which is then hidden and shown again below.
    if (const auto previous = getCurrentPage()) {
        previous->setVisible(false);
    }
    // Empty before the first choice only, so a page built after `dropPages` takes the delayed
    // path.
    const bool firstshow = !std::exchange(currentIndex_, tab);
    if (const auto kept = getPage(tab)) {
        kept->setVisible(true);
        reshowPage(*kept);
    } else if (firstshow) {
        buildPage(tab);
    } else {
        Guidance::getInstance().checkNext();
        ScreenMask::show(*this);
        performWithDelay(handler(this,
                                 [this, tab] {
                                     ScreenMask::hide();
                                     // Code, unlike a finger, can turn the page again during the wait.
                                     if (tab == currentIndex_ && !getPage(tab)) {
                                         // Turning to 2, 3 and 2 again within the wait leaves
                                         // three calls: the first builds page 2, the second finds
                                         // that 3 is not current, and the third finds page 2
                                         // built.
                                         buildPage(tab);
                                     }
                                 }),
                         BUILD_DELAY);
    }
}

void TabbedWindow::buildPage(int tab) {
    // A null page is not stored, so the next choice of the tab asks for it again. `initPanel` runs
    // either way and must allow for a missing page.
    if (const auto page = createPageByIndex(tab)) {
        panels_[tab] = page;
        addChild(page);
    }
    initPanel(tab);
}

void baseThreeMenuWindow::reshowPage(Page& page) {
    // Taking the value clears it, so the next showing falls back to the plain redraw.
    if (const auto params = takeParams()) {
        page.updataviewWith(*params);
    } else {
        page.updataview();
    }
}

} // namespace ironshoal
