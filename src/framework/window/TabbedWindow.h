/// The window frames with two and with three tabs, whose pages are built at their first choice and then kept.
#pragma once

#include "framework/window/Page.h"
#include "framework/window/baseEmptyWindow.h"

#include <map>

namespace ironshoal {

class Button;
class MUIButtonGroup;

/// Tabs count from 1. The first page is built at once, later ones a moment after the tap.
class TabbedWindow : public baseEmptyWindow {
public:
    ~TabbedWindow() override;

    void setMenuTitlebyIndex(int tab, std::string_view text);
    Ref<Button> getMenuBtnByIndex(int tab) const;

    /// Chooses a tab, even the chosen one; with none, the tab chosen last or else the first.
    void turnPage(std::optional<int> tab = std::nullopt);
    std::optional<int> getCurrentIndex() const { return currentIndex_; }

    /// Null until the page is built.
    template <class T = Page>
    Ref<T> getPage(int tab) const {
        const auto found = panels_.find(tab);
        return found == panels_.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }
    Ref<Page> getCurrentPage() const { return getPage(currentIndex_.value_or(0)); }
    /// Runs `updataview` of the current page, if it is built.
    void refreshCurrentPage();

protected:
    explicit TabbedWindow(int tabCount);

    void init() override;

    /// Null leaves the tab empty until it is chosen again.
    virtual Ref<Page> createPageByIndex(int tab) = 0;
    /// Runs after the tab's page has been built.
    virtual void initPanel(int /*tab*/) {}
    /// For a window that is about to show something else: each page is built anew when its tab is next chosen.
    void dropPages();

private:
    std::vector<Ref<Node>> risingNodes() const override;
    virtual void reshowPage(Page& page) { page.updataview(); }
    void showPage(int tab);
    void buildPage(int tab);

    int tabCount_;
    std::unique_ptr<MUIButtonGroup> buttonGroup_;
    std::optional<int> currentIndex_;
    std::map<int, Ref<Page>> panels_;
};

class baseTwoMenuWindow : public TabbedWindow {
protected:
    baseTwoMenuWindow() : TabbedWindow(2) {}
};

class baseThreeMenuWindow : public TabbedWindow {
protected:
    baseThreeMenuWindow() : TabbedWindow(3) {}

    /// Leaves a value for the next page to be shown. A kept page gets it once, and a new one may take it.
    void setParams(std::optional<int> params) { params_ = params; }
    std::optional<int> takeParams() { return std::exchange(params_, std::nullopt); }

private:
    void reshowPage(Page& page) override;

    std::optional<int> params_;
};

} // namespace ironshoal
