/*
 * Lays pages side by side on a strip and moves the strip until the current page's slot fills the
 * view. `turn` slides there and takes over the new index only on arrival, while `jumpToPage` sets
 * it at once.
 */
#include "framework/mComponent/MUIPageView.h"

#include "engine/Action.h"
#include "framework/mComponent/Placement.h"

namespace ironshoal {

namespace {

constexpr float OVERSHOOT = 20;
constexpr double SLIDE_TIME = 0.25;
constexpr double SETTLE_TIME = 0.1;

} // namespace

void MUIPageView::init() {
    Layout::init();
    addChild(strip_);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void MUIPageView::setSize(Size size) {
    Layout::setSize(size);
    placePages();
    // Realigns the strip to the new width. This also ends a running turn, back on the page it
    // started from.
    jumpToPage(current_);
}

void MUIPageView::insertChild(const Ref<Node>& page, int index) {
    pages_.insert(pages_.begin() + std::clamp(index - 1, 0, getPageCount()), page);
    strip_->addChild(page);
    placePages();
}

void MUIPageView::exchangePage(int first, int second) {
    if (getPage(first) && getPage(second)) {
        std::swap(pages_[first - 1], pages_[second - 1]);
        placePages();
    }
}

void MUIPageView::jumpToPage(int index) {
    strip_->stopAllActions();
    // The stopped actions include the one that would have cleared this flag, and no turn could
    // start while it is set.
    turning_ = false;
    current_ = index;
    strip_->setPosition(stripPosition(index));
}

Ref<Node> MUIPageView::getPage(int index) const {
    return index >= 1 && index <= getPageCount() ? pages_[index - 1] : nullptr;
}

void MUIPageView::placePages() {
    for (int index = 1; const auto& page : pages_) {
        // With a width of 500, page 3 has its centre at 250 + 1000, and the strip stands at -1000
        // to show it.
        centerAt(*page, getSize().center() - stripPosition(index++));
    }
}

void MUIPageView::turn(PageTurn direction) {
    const int step = direction == PageTurn::Right ? 1 : -1;
    const int index = current_ + step;
    if (turning_ || !getPage(index)) {
        return;
    }
    turning_ = true;
    const auto arrive = [this, direction, index] {
        current_ = index;
        // Cleared before the listener runs, so that it may start the next turn.
        turning_ = false;
        listener_(direction, index);
    };
    const Vec2 target = stripPosition(index);
    // At a width of 500, turning right from page 1 goes to -520 and settles at -500; turning back
    // goes to 20, then 0.
    strip_->runAction(action::sequence({action::moveTo(SLIDE_TIME, target - Vec2(OVERSHOOT, 0) * step),
                                        action::moveTo(SETTLE_TIME, target), action::call(handler(this, arrive))}));
}

} // namespace ironshoal
