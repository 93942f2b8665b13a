/// Fills a list view page by page, with a last row that brings in the next page.
#pragma once

#include "engine/Node.h"

#include <functional>

namespace ironshoal {

class Button;
class ListView;

/// Keep it as a member of the panel that owns the list.
class pageManager : public Owner {
public:
    /// Shows the first page. Each row is made by `create<Row>(entry)`.
    template <class Row, class Entries>
    void initPageData(const Entries& entries, Ref<ListView> list, int pageSize) {
        pagedata_.clear();
        for (const auto& entry : entries) {
            pagedata_.emplace_back([entry] { return create<Row>(entry); });
        }
        showFirstPage(std::move(list), pageSize);
    }

    /// Makes all the rows anew.
    void updatePage();
    /// Removes a row together with its entry.
    void deleteItem(const Node& row);
    /// The rows that are shown.
    const std::vector<Ref<Node>>& items() const { return items_; }

private:
    void showFirstPage(Ref<ListView> list, int pageSize);
    void turnPage();
    Ref<Button> createTurnButton();

    std::vector<std::function<Ref<Node>()>> pagedata_;
    std::vector<Ref<Node>> items_;
    Ref<ListView> list_;
    int pageSize_ = 0;
    int pageCount_ = 1;
};

} // namespace ironshoal
