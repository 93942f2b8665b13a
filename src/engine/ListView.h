/// Scroll views that line their items up themselves: the list, and the view of one page at a time.
#pragma once

#include "engine/ScrollView.h"

namespace ironshoal {

/// Where items lie across the list.
enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

/// Items run from the top or the left, and are laid out again whenever one comes, goes or changes its size. An item
/// may also remove itself. Indices count from 0.
class ListView : public ScrollView {
public:
    explicit ListView(Direction direction = Direction::VERTICAL);

    void setGravity(Gravity gravity);
    /// The gap between neighbours.
    void setItemsMargin(float margin);

    void pushBackCustomItem(const Ref<Node>& item) { insertCustomItem(item, getItemCount()); }
    /// An item that is in the list already moves, and keeps its actions.
    void insertCustomItem(const Ref<Node>& item, int index);

    /// Creates a last item.
    template <class T, class... Args>
    Ref<T> addItem(Args&&... args) {
        auto item = create<T>(std::forward<Args>(args)...);
        pushBackCustomItem(item);
        return item;
    }

    void removeItem(int index);
    void removeLastItem() { removeItem(getItemCount() - 1); }
    void removeAllItems() { removeAllChildren(); }

    const std::vector<Ref<Node>>& getItems() const { return items_; }
    int getItemCount() const { return static_cast<int>(items_.size()); }
    /// Null for an index out of range.
    Ref<Node> getItem(int index) const;
    std::optional<int> getIndex(const Node& item) const;

    void setSize(Size size) override;
    void requestRefreshView();
    /// Lays the items out now, for a caller that needs their positions.
    void refreshView();

protected:
    void doLayout() override { settleContent(); }
    void settleContent() override;
    void onContentResized() override { requestRefreshView(); }
    void onContentRemoved(Node& item) override;

private:
    float crossShare() const;

    std::vector<Ref<Node>> items_;
    Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
    float margin_ = 0;
    bool stale_ = false;
};

/// Pages of the view's own size, side by side; a drag ends on a whole page. Indices count from 0.
class PageView : public ListView {
public:
    PageView();

    /// A drag or `scrollToPage` has come to rest on this page, even if it is the same as before.
    Signal<int> turned;

    /// Centres `content` on a new last page.
    void addPage(const Ref<Node>& content);
    int getCurPageIndex() const { return page_; }
    void scrollToPage(int index, double seconds = TURN_TIME);

protected:
    void onRelease(Vec2 velocity) override;
    bool onWheel(Vec2, float) override { return false; }

private:
    static constexpr double TURN_TIME = 0.3;

    Ref<Action> arrival_;
    int page_ = 0;
};

} // namespace ironshoal
