/*
 * Keeps a scroll view's items in a row or column, and snaps a paged variant to whole pages.
 * Changes to items, gap, alignment or size only mark the layout stale; the next layout pass, or an
 * explicit refresh, then places the whole list and resizes the scrolled content. The item list
 * runs beside the child list, and removals reach it through the content-removed hook.
 */
#include "engine/ListView.h"

#include "engine/Action.h"

#include <cmath>

namespace ironshoal {

ListView::ListView(Direction direction) : ScrollView(direction) {}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    requestRefreshView();
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    requestRefreshView();
}

void ListView::insertCustomItem(const Ref<Node>& item, int index) {
    // A copy, because `item` may refer to an element of `items_`, which the erase would destroy or
    // overwrite.
    const Ref<Node> inserted = item;
    if (std::erase(items_, inserted) == 0) {
        addChild(inserted);
    }
    // Clamped after the erase: pushing back an item already among three asks for 3 and gets 2, the
    // new end.
    items_.insert(items_.begin() + std::clamp(index, 0, getItemCount()), inserted);
    requestRefreshView();
}

void ListView::removeItem(int index) {
    if (const auto item = getItem(index)) {
        item->removeFromParent();
    }
}

Ref<Node> ListView::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

std::optional<int> ListView::getIndex(const Node& item) const {
    const auto found = std::ranges::find(items_, &item, &Ref<Node>::get);
    return found == items_.end() ? std::nullopt : std::optional(static_cast<int>(found - items_.begin()));
}

void ListView::setSize(Size size) {
    ScrollView::setSize(size);
    requestRefreshView();
}

void ListView::requestRefreshView() {
    stale_ = true;
    requestLayout();
}

void ListView::refreshView() {
    stale_ = false;
    const bool horizontal = getDirection() == Direction::HORIZONTAL;
    // Starts one gap short, as no gap follows the last item: three items of 50 with a margin of 10
    // make 170.
    float length = -margin_;
    for (const auto& item : items_) {
        const Rect box = item->getBoundingBox();
        length += (horizontal ? box.w : box.h) + margin_;
    }
    const Size view = getSize();
    const Size content = horizontal ? Size(std::max(length, view.w), view.h) : Size(view.w, std::max(length, view.h));
    float passed = 0;
    for (const auto& item : items_) {
        const Rect box = item->getBoundingBox();
        const Vec2 corner = horizontal ? Vec2(passed, (content.h - box.h) * crossShare())
                                       : Vec2((content.w - box.w) * crossShare(), content.h - passed - box.h);
        // The position is the anchor's place, not the box's corner, so the offset between the two
        // is kept as the item moves.
        item->setPosition(corner + (item->getPosition() - box.origin()));
        passed += (horizontal ? box.w : box.h) + margin_;
    }
    setInnerContainerSize(content);
}

void ListView::settleContent() {
    if (stale_) {
        refreshView();
    }
}

void ListView::onContentRemoved(Node& item) {
    std::erase_if(items_, [&](const Ref<Node>& other) { return other.get() == &item; });
    requestRefreshView();
}

float ListView::crossShare() const {
    switch (gravity_) {
    case Gravity::LEFT:
    case Gravity::BOTTOM: return 0;
    case Gravity::RIGHT:
    case Gravity::TOP: return 1;
    default: return 0.5;
    }
}

PageView::PageView() : ListView(Direction::HORIZONTAL) {
    setBounceEnabled(true);
}

void PageView::addPage(const Ref<Node>& content) {
    const auto page = addItem<Layout>(getSize());
    content->setPosition(content->getPosition() + getSize().center() - content->getBoundingBox().center());
    page->addChild(content);
}

void PageView::scrollToPage(int index, double seconds) {
    // With no pages the index stays 0.
    page_ = std::clamp(index, 0, std::max(0, getItemCount() - 1));
    scrollTo({-getSize().w * static_cast<float>(page_), 0}, seconds, ease::sineOut);
    // A turn that replaces another silences its arrival, or `turned` would fire for both.
    stopAction(arrival_);
    arrival_ = performWithDelay(handler(this, [this] { turned.dispatchEvent(page_); }), seconds);
}

void PageView::onRelease(Vec2 velocity) {
    constexpr float TURNING_SHARE = 0.25F;
    constexpr float FRAMES_OF_MOMENTUM = 12;
    const float width = getSize().w;
    // `page_` is already the target while a turn runs. At width 600, a pull of -60 with velocity
    // -10 counts as -180, past the threshold of 150, and turns one page on; a smaller pull falls
    // back.
    const float pulled = getInnerPosition().x + width * static_cast<float>(page_) + velocity.x * FRAMES_OF_MOMENTUM;
    const int turn = std::abs(pulled) < width * TURNING_SHARE ? 0 : pulled < 0 ? 1 : -1;
    scrollToPage(page_ + turn);
}

} // namespace ironshoal
