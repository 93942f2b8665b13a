/// The player's bookmarks by kind, to rename, visit or delete. The changes are sent together when the window closes.
#pragma once

#include "framework/mComponent/MUIButtonGroup.h"
#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class FavoriteComponent;
class ListView;
struct Favorite;

class FavoriteWindow : public baseEmptyWindow {
public:
    /// Tabs count from 1.
    void windowUpdata(int tab = 1);

protected:
    void init() override;
    void onExit() override;

private:
    void showTab(int tab);
    void updataview(std::vector<Ref<Favorite>> favorites);
    void dynamicRefresh();
    void removeFavoritItem(const FavoriteComponent& row);
    /// Binds the rows that there are to the first entries, and adds or removes the difference.
    void showRows(std::size_t wanted);

    MUIButtonGroup tabs_;
    Ref<Layout> canvas_;
    Ref<ListView> listview_;
    Ref<Node> loadingRow_;
    std::vector<Ref<Favorite>> favorites_;
    std::vector<Ref<FavoriteComponent>> rows_;
};

} // namespace ironshoal
