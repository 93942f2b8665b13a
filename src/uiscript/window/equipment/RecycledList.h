/// A list of any length that is shown by ten rows: the row that scrolls out of sight comes back at the other end.
#pragma once

#include "engine/Action.h"
#include "engine/ListView.h"

namespace ironshoal {

struct Recycling {
    /// A row goes to the bottom at or above `upper` of the inner container's y, and to the top at or below `lower`.
    /// They must be more than one row's pitch apart.
    float upper = -200;
    float lower = -350;
    /// The seconds after a rebuild for which no row moves.
    double pause = 0.3;
};

template <class Row>
class RecycledList : public ListView {
public:
    static constexpr int ROWS = 10;

    /// `fill` puts the datum with an index, from 0, into a row.
    RecycledList(Size size, Recycling recycling, Callback<Ref<Row>()> make, Callback<void(Row&, int)> fill)
        : recycling_(recycling), make_(std::move(make)), fill_(std::move(fill)) {
        setSize(size);
    }

    /// Shows `count` data, from the first.
    void showFromTop(int count) {
        itemindex_ = 0;
        showInPlace(count);
        scrollToTop();
    }

    /// The same, but stays where it is scrolled to as far as the data reach.
    void showInPlace(int count) {
        count_ = count;
        const int rows = std::min(count, ROWS);
        while (getItemCount() > rows) {
            removeLastItem();
        }
        while (getItemCount() < rows) {
            pushBackCustomItem(make_());
        }
        itemindex_ = std::min(itemindex_, count - rows);
        refill();

        recycles_ = false;
        pause_.dropCallbacks();
        performWithDelay(handler(&pause_, [this] { recycles_ = true; }), recycling_.pause);
    }

    void refill() {
        for (int place = 0; place < getItemCount(); ++place) {
            fillRow(place);
        }
    }

protected:
    void init() override {
        ListView::init();
        setItemsMargin(GAP);
        setBounceEnabled(true);
        scrolled.addEventListener(handler(this, &RecycledList::listScrollHandler));
    }

private:
    static constexpr float GAP = 8;

    /// A fast fling passes several rows in one frame.
    void listScrollHandler(ScrollEvent event) {
        if (event != ScrollEvent::Scrolling || !recycles_) {
            return;
        }
        while (getInnerPosition().y >= recycling_.upper && itemindex_ + ROWS < count_) {
            recycle(0, ROWS - 1, 1);
        }
        while (getInnerPosition().y <= recycling_.lower && itemindex_ > 0) {
            recycle(ROWS - 1, 0, -1);
        }
    }

    /// The container moves against the change, so that the rows on screen stay where they are.
    void recycle(int from, int to, int step) {
        const Vec2 position = getInnerPosition();
        const Ref<Node> row = getItem(from);
        insertCustomItem(row, to);
        itemindex_ += step;
        fillRow(to);
        setInnerPosition(position - Vec2(0, row->getSize().h + GAP) * step);
    }

    void fillRow(int place) { fill_(static_cast<Row&>(*getItem(place)), itemindex_ + place); }

    Recycling recycling_;
    Callback<Ref<Row>()> make_;
    Callback<void(Row&, int)> fill_;
    Scope pause_;
    int count_ = 0;
    int itemindex_ = 0; ///< The datum in the top row.
    bool recycles_ = false;
};

} // namespace ironshoal
