/// Pages side by side in a clipped strip, turned one at a time by code, with a short overshoot.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

enum class PageTurn { Left, Right };

/// Indices count from 1. The view has no drag of its own. For an endless carousel of two pages, exchange them and jump
/// to the one that shows before turning past the end.
class MUIPageView : public Layout {
public:
    using Layout::Layout;

    void setSize(Size size) override;

    /// Each page is centred in its slot.
    void pushChild(const Ref<Node>& page) { insertChild(page, getPageCount() + 1); }
    void insertChild(const Ref<Node>& page, int index);
    void exchangePage(int first, int second);

    /// Neither does anything during a turn, or when there is no such page.
    void scrollNextPage() { turn(PageTurn::Right); }
    void scrollUpPage() { turn(PageTurn::Left); }
    /// Tells no listener.
    void jumpToPage(int index);
    bool isTurning() const { return turning_; }

    int getPageCount() const { return static_cast<int>(pages_.size()); }
    /// Null for an index that has no page.
    Ref<Node> getPage(int index) const;
    Ref<Node> getCurrentPage() const { return getPage(current_); }
    int getCurrentIndex() const { return current_; }

    /// Sets the one listener, which gets the new index after each turn.
    void addScrollEvent(Callback<void(PageTurn, int)> listener) { listener_ = std::move(listener); }

protected:
    void init() override;

private:
    Vec2 stripPosition(int index) const { return {-getSize().w * static_cast<float>(index - 1), 0}; }
    void placePages();
    void turn(PageTurn direction);

    Ref<Node> strip_ = create<Node>();
    std::vector<Ref<Node>> pages_;
    Callback<void(PageTurn, int)> listener_;
    int current_ = 1;
    bool turning_ = false;
};

} // namespace ironshoal
