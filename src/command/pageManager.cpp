/*
 * Builds the rows of a list from stored makers, up to the number of pages opened so far. When
 * entries remain, a button row closes the list, and tapping it raises the page count and rebuilds
 * everything. Row i in items_ belongs to maker i in pagedata_, which deletion relies on.
 */
#include "command/pageManager.h"

#include "engine/Button.h"
#include "engine/ListView.h"
#include "framework/Language.h"

namespace ironshoal {

namespace {

constexpr int TEXT_SHOW_MORE = 2099;
constexpr float TURN_TEXT_SIZE = 30;
constexpr Rect CELL_CAPS{10, 10, 10, 10};

} // namespace

void pageManager::showFirstPage(Ref<ListView> list, int pageSize) {
    list_ = std::move(list);
    pageSize_ = std::max(1, pageSize);
    pageCount_ = 1;
    updatePage();
}

void pageManager::updatePage() {
    if (!list_) {
        return;
    }
    list_->removeAllItems();
    items_.clear();
    for (const auto& makeRow : pagedata_) {
        // With a page size of 10 and two pages, the button replaces the 21st row; exactly 20
        // entries get no button.
        if (std::ssize(items_) == pageCount_ * pageSize_) {
            list_->pushBackCustomItem(createTurnButton());
            break;
        }
        items_.push_back(makeRow());
        list_->pushBackCustomItem(items_.back());
    }
}

void pageManager::deleteItem(const Node& row) {
    const auto found = std::ranges::find(items_, &row, &Ref<Node>::get);
    if (found != items_.end()) {
        (*found)->removeFromParent();
        // The index has to be taken before items_ shrinks.
        pagedata_.erase(pagedata_.begin() + (found - items_.begin()));
        items_.erase(found);
    }
}

void pageManager::turnPage() {
    // The reader stays at the same distance from the top.
    const float top = list_->getInnerPosition().y + list_->getInnerContainerSize().h;
    ++pageCount_;
    updatePage();
    list_->scrollTo({0, top - list_->getInnerContainerSize().h});
}

Ref<Button> pageManager::createTurnButton() {
    const auto button = create<Button>("list_cell_bg.png");
    button->setName("btn_turn");
    button->setCapInsets(CELL_CAPS);
    // A first row exists here, since page size and page count are at least 1.
    button->setSize(items_.front()->getSize());
    button->setTitleFontSize(TURN_TEXT_SIZE);
    button->setTitleText(display::trans(TEXT_SHOW_MORE, pageSize_));
    button->onTap(handler(this, &pageManager::turnPage));
    return button;
}

} // namespace ironshoal
