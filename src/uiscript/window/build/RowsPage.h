/// The base of the pages that are a list of rows.
#pragma once

#include "app/data/EventType.h"
#include "engine/ListView.h"
#include "framework/window/Page.h"

namespace ironshoal {

/// Its layout has the list "listview".
class RowsPage : public Page {
protected:
    explicit RowsPage(std::string layout = "RowsPage") : Page(std::move(layout)) {}

    void init() override {
        Page::init();
        list_ = getChild<ListView>("listview");
    }

    /// Keeps the rows where the guide has measured them.
    void holdStillForGuide() {
        list_->setLocked(true);
        addEvent(COMMAND_GUIDE_OVER, handler(this, [this] { list_->setLocked(false); }));
    }

    /// Appends rows or drops them from the end until there are `count`; the others stay, to be refilled.
    template <class Row>
    void resizeRows(std::vector<Ref<Row>>& rows, std::size_t count) {
        while (rows.size() < count) {
            rows.push_back(list_->addItem<Row>());
        }
        for (; rows.size() > count; rows.pop_back()) {
            list_->removeLastItem();
        }
    }

    Ref<ListView> list_;
};

} // namespace ironshoal
