/// A page with a row of second-level tabs over a list.
#pragma once

#include "framework/window/Page.h"

namespace ironshoal {

class ListView;
class propSecondMemu;

/// Tabs count from 1, and the page opens on the first. Its layout has the bar "img_menubg" and the list
/// "listview_content".
class secondMenuView : public Page {
public:
    void showIndex(int tab);
    void updataview() override { updateList(currentSecond_); }

protected:
    explicit secondMenuView(std::vector<int> titles, std::string layout = "secondMenuPanel")
        : Page(std::move(layout)), titles_(std::move(titles)) {}

    /// An override ends with `showIndex(1)`.
    void init() override;

    /// Fills the list for the chosen tab.
    virtual void updateList(int tab) = 0;

    int currentSecond() const { return currentSecond_; }
    ListView& listview() const { return *listview_; }

    /// Puts the reminder on the tabs for which `waits(tab)` holds, and takes it off the others.
    void markTabs(const std::function<bool(int)>& waits);

private:
    std::vector<int> titles_;
    std::vector<Ref<propSecondMemu>> secondMenuList_;
    Ref<ListView> listview_;
    int currentSecond_ = 0;
};

} // namespace ironshoal
