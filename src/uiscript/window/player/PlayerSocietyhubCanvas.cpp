/*
 * Shows either the friends or the blacklist, and searches for players by name to add to the list
 * on show. The button group holds which list that is, and a change of button reloads data_ from
 * the FriendBox. All changes to the rows pass through showRows, which matches the first rows_ to
 * the first records of data_ and keeps the loading item last. Removals start in a row and come
 * back to the page through the row's listener, while additions run from search through offerToAdd
 * and enlist to addItem. Both alter the page's lists only after the reply.
 */
#include "uiscript/window/player/PlayerSocietyhubCanvas.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/friend/FriendConnects.h"
#include "app/data/friend/FriendBox.h"
#include "app/data/player/Player.h"
#include "command/windows/SocialWindows.h"
#include "engine/TextField.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/IMETools.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/ListLoadingItem.h"
#include "uiscript/control/TipsHeadComponent.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {
namespace {

constexpr int TEXT_FOUND = 1040;
constexpr int TEXT_REMOVE = 1041;
constexpr int TEXT_FRIEND_COUNT = 1042;
constexpr int TEXT_ADD_FRIEND = 1045;
constexpr int TEXT_ADD_TO_BLACKLIST = 1186;
constexpr int TEXT_BLACKLIST_COUNT = 1189;
constexpr int TEXT_END_FRIENDSHIP = 10006;
constexpr int TEXT_FORGIVE = 10042;
constexpr int TEXT_ALREADY_FRIEND = 10043;
constexpr int TEXT_ALREADY_BLACKLISTED = 10044;
constexpr int TEXT_FRIENDS_FULL = 10045;
constexpr int TEXT_BLACKLIST_FULL = 10046;
constexpr int TEXT_NAME_TOO_LONG = 10129;

constexpr std::size_t BATCH = 8;
// Compared with the result of mlen, not with the byte count of the string: 12 passes and 13 is
// refused.
constexpr int MAX_NAME_WIDTH = 12;

/// Why a player cannot be put on a list, as a text id.
std::optional<int> obstacleTo(Relation wanted, const PlayerClub& player) {
    const FriendBox& box = Player::getInstance().friendbox();
    const bool asFriend = wanted == Relation::Friend;
    // Only the wanted list counts here, so being on the other list is no obstacle. This comes
    // before the check for room, so a player already listed gets that message even when the list
    // is full.
    if (box.check(player.id) == wanted) {
        return asFriend ? TEXT_ALREADY_FRIEND : TEXT_ALREADY_BLACKLISTED;
    }
    if (!(asFriend ? box.checkCanAddFriend() : box.checkCanAddBlack())) {
        return asFriend ? TEXT_FRIENDS_FULL : TEXT_BLACKLIST_FULL;
    }
    return std::nullopt;
}

} // namespace

class FriendComponent : public Layout {
public:
    using RemoveListener = Callback<void(const Ref<PlayerClub>&)>;

    /// The listener hears of a player who has left the list shown.
    explicit FriendComponent(RemoveListener listener) : removeListener_(std::move(listener)) {}

    // Called again whenever showRows runs, so one row can stand for different players over its
    // life. It needs icon_, which init mounts.
    void setFriend(Ref<PlayerClub> player) {
        friend_ = std::move(player);
        icon_->setIcon(portraitPath(friend_->icon));
        getChild<Text>("label_name")->setString(friend_->name);
    }

protected:
    void init() override {
        Command::loadLayout(*this, "FriendComponent");
        icon_ = mount<IconControl>("icon");
        getChild<Button>("btn_info")->onTap(handler(this, &FriendComponent::showCard));
        getChild<Button>("btn_delete")->onTap(handler(this, &FriendComponent::offerRemoval));
    }

private:
    void showCard() {
        // The record is captured as player because the row may have been given another one by the
        // time the reply arrives. The removal listener is passed on to the card, so a removal made
        // there reaches the page as well.
        ConnectManager::connect<PreciseSearchPlayerClub>(
            friend_, handler(this, [this, player = friend_](int result) {
                if (result == RESULT_OK) {
                    TipsManager::playerInfoTips(player, handler(this, [this, player] { removeListener_(player); }));
                }
            }));
    }

    // The question is worded by the record's present status: ending a friendship for a friend,
    // forgiving for anyone else. The record is captured, so confirming acts on the player who was
    // shown in the question.
    void offerRemoval() {
        const bool isFriend = friend_->clientStatus == Relation::Friend;
        const auto question = Command::createNodeByjsonName("friendRemoval");
        question->mount<TipsHeadComponent>("head", *friend_);
        question->getChild<Text>("label_question")
            ->setString(display::trans(isFriend ? TEXT_END_FRIENDSHIP : TEXT_FORGIVE));
        display::showPop({.info = Ref<Node>(question),
                          .title = TEXT_REMOVE,
                          .flag = PopButtons::Both,
                          .confirmtext = TEXT_REMOVE,
                          .confirtype = PopColor::Red,
                          .onConfirm = handler(this, [this, player = friend_] { remove(player); })});
    }

    // Picks the request from the status at the time of the call, and tells the page only on
    // RESULT_OK; after a failure the row stays.
    void remove(const Ref<PlayerClub>& player) {
        const auto done = handler(this, [this, player](int result) {
            if (result == RESULT_OK) {
                removeListener_(player);
            }
        });
        if (player->clientStatus == Relation::Friend) {
            ConnectManager::connect<FriendRemoveConnect>(player, done);
        } else {
            ConnectManager::connect<BlackRemoveConnect>(player, done);
        }
    }

    Ref<PlayerClub> friend_;
    Ref<IconControl> icon_;
    RemoveListener removeListener_;
};

void PlayerSocietyhubCanvas::init() {
    Page::init();
    listview_ = getChild<ListView>("listview");
    listview_->scrolled.addEventListener(handler(this, [this](ScrollEvent event) {
        // Pulling past the end asks for 8 more rows. showRows cuts the number down to the records
        // there are, so a pull at the very end adds none.
        if (event == ScrollEvent::BounceBottom) {
            showRows(rows_.size() + BATCH);
        }
    }));
    // Made once and kept by this reference, since showRows detaches it and puts it back.
    dynamicItem_ = create<ListLoadingItem>(listview_->getSize().w);
    search_ = getChild<TextField>("search_textInput");
    search_->addEventListenerTextField(
        handler(this, [this](TextFieldEvent event) { IMETools::follow(*search_, event); }));
    getChild<Button>("btn_add")->onTap(handler(this, &PlayerSocietyhubCanvas::search));
    search_->onReturn(handler(this, &PlayerSocietyhubCanvas::search));
    // The order has to match PlayerInfoArguments::SocietyList, as showsFriends and updataviewWith
    // use its values as button indexes.
    lists_.addButtons({getChild<Button>("btn_friends"), getChild<Button>("btn_blacks")});
    lists_.addGroupListener(handler(this, [this](int) { refreshFriendlist(); }));
    // Stays last: the listener above runs refreshFriendlist, which needs listview_ and
    // dynamicItem_ to be set.
    lists_.setCurrentButtonByIndex(firstList_);
}

bool PlayerSocietyhubCanvas::showsFriends() const {
    return lists_.getCurrentIndex() == PlayerInfoArguments::Friends;
}

void PlayerSocietyhubCanvas::refreshFriendlist() {
    const FriendBox& box = Player::getInstance().friendbox();
    data_ = showsFriends() ? box.getFriends() : box.getBlacks();
    // Keeps as many rows as were open, but asks for at least one batch. After a list with 3
    // records the next one gets 8 rows again, not 3.
    showRows(std::max(rows_.size(), BATCH));
}

// With 20 records, the first call asks for 8 and shows 8 rows plus the loading item. The next asks
// for 16, and the third for 24, which is cut to 20 and leaves the loading item out.
void PlayerSocietyhubCanvas::showRows(std::size_t count) {
    count = std::min(count, data_.size());
    // Taken out first, so that rows added below follow the other rows and not the loading item.
    dynamicItem_->detach();
    while (rows_.size() > count) {
        rows_.back()->removeFromParent();
        rows_.pop_back();
    }
    while (rows_.size() < count) {
        rows_.push_back(listview_->addItem<FriendComponent>(handler(this, &PlayerSocietyhubCanvas::removeItem)));
    }
    // Every row is given its record again, not just the new ones, because an insertion or removal
    // in data_ shifts the records behind it.
    for (std::size_t index = 0; index < count; ++index) {
        rows_[index]->setFriend(data_[index]);
    }
    if (count < data_.size()) {
        listview_->pushBackCustomItem(dynamicItem_);
    }
    getChild("no_friends")->setVisible(data_.empty() && showsFriends());
    getChild("no_blacks")->setVisible(data_.empty() && !showsFriends());
    // Counts all records in data_, including those that have no row yet.
    getChild<LabelElement>("label_number")
        ->setString(
            display::trans(showsFriends() ? TEXT_FRIEND_COUNT : TEXT_BLACKLIST_COUNT, data_.size(), MAX_FRIEND_LENGTH));
}

void PlayerSocietyhubCanvas::addItem(const Ref<PlayerClub>& player) {
    data_.insert(data_.begin(), player);
    // One more row is asked for, so the records already on show keep a place after the new one
    // pushes them down.
    showRows(rows_.size() + 1);
    listview_->scrollToTop();
}

// Matches by id, not by pointer, so another object for the same player is removed too. The row
// count is asked for unchanged: with 8 rows of 20 records the next record moves up into view, and
// with 5 of 5 the last row goes.
void PlayerSocietyhubCanvas::removeItem(const Ref<PlayerClub>& player) {
    std::erase_if(data_, [id = player->id](const auto& listed) { return listed->id == id; });
    showRows(rows_.size());
}

// Reached from both the add button and the return key. An empty name does nothing, and one that is
// too wide shows a message and sends no request.
void PlayerSocietyhubCanvas::search() {
    const std::string name = search_->getString();
    if (mlen(name) > MAX_NAME_WIDTH) {
        display::showMsg(TEXT_NAME_TOO_LONG);
    } else if (!name.empty()) {
        ConnectManager::connect<FuzzySearchPlayerClub>(name,
                                                       handler(this, [this](const Outcome<Ref<PlayerClub>>& found) {
                                                           if (found.ok()) {
                                                               offerToAdd(found.value);
                                                           }
                                                       }));
    }
}

void PlayerSocietyhubCanvas::offerToAdd(const Ref<PlayerClub>& player) {
    search_->setString({});
    display::showPop({.info = Ref<Node>(create<TipsHeadComponent>(*player)),
                      .title = TEXT_FOUND,
                      .flag = PopButtons::Both,
                      .confirmtext = showsFriends() ? TEXT_ADD_FRIEND : TEXT_ADD_TO_BLACKLIST,
                      .confirtype = PopColor::Blue,
                      .onConfirm = handler(this, [this, player] { enlist(player); })});
}

// Runs once the popup is confirmed. An obstacle ends it with a message before any request is sent,
// and the player joins the rows only on RESULT_OK.
void PlayerSocietyhubCanvas::enlist(const Ref<PlayerClub>& player) {
    if (const auto obstacle = obstacleTo(showsFriends() ? Relation::Friend : Relation::Blacklisted, *player)) {
        display::showMsg(*obstacle);
        return;
    }
    const auto done = handler(this, [this, player](int result) {
        if (result == RESULT_OK) {
            addItem(player);
        }
    });
    if (showsFriends()) {
        ConnectManager::connect<FriendAddConnect>(player, done);
    } else {
        ConnectManager::connect<BlackAddConnect>(player, done);
    }
}

} // namespace ironshoal
