/// The friends and the blacklist, with a search by name that adds to the list on show.
#pragma once

#include "framework/mComponent/MUIButtonGroup.h"
#include "framework/window/Page.h"

namespace ironshoal {

class FriendComponent;
class ListView;
class TextField;
struct PlayerClub;

/// Rows are made a batch at a time as the player reaches the end, and are given other records rather than made anew.
class PlayerSocietyhubCanvas : public Page {
public:
    /// A `PlayerInfoArguments::SocietyList`.
    explicit PlayerSocietyhubCanvas(int list) : Page("PlayerSocietyhubCanvas"), firstList_(list) {}

    void updataview() override { refreshFriendlist(); }
    void updataviewWith(int list) override { lists_.setCurrentButtonByIndex(list); }

protected:
    void init() override;

private:
    bool showsFriends() const;
    void refreshFriendlist();
    /// Shows this many of the records, as far as there are any.
    void showRows(std::size_t count);
    void addItem(const Ref<PlayerClub>& player);
    void removeItem(const Ref<PlayerClub>& player);

    void search();
    void offerToAdd(const Ref<PlayerClub>& player);
    void enlist(const Ref<PlayerClub>& player);

    int firstList_;
    MUIButtonGroup lists_;
    std::vector<Ref<PlayerClub>> data_;
    std::vector<Ref<FriendComponent>> rows_;
    Ref<Node> dynamicItem_;
    Ref<ListView> listview_;
    Ref<TextField> search_;
};

} // namespace ironshoal
