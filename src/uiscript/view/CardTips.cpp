/*
 * Builds the pop-up cards for a player and for a place on the map, and the form that bookmarks a
 * place. The TipsManager functions at the end wrap a card in display::showPop; the card loads its
 * layout in init and wires its buttons to its own methods. A method that closes the pop and still
 * waits for an answer binds its handler to the TipsManager instance and gives it copies, not the
 * card. The form works the other way round: the pop's own confirm button calls its save.
 */
#include "uiscript/view/TipsManager.h"

#include "app/config/Balance.h"
#include "app/config/BuildingRows.h"
#include "app/config/ConfigManager.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/favorite/FavoriteConnects.h"
#include "app/connect/friend/FriendConnects.h"
#include "app/connect/map/MapConnects.h"
#include "app/data/favorite/FavoriteBox.h"
#include "app/data/friend/FriendBox.h"
#include "app/data/map/MapNode.h"
#include "app/data/player/Player.h"
#include "command/windows/ArmyWindows.h"
#include "command/windows/CombatWindows.h"
#include "command/windows/SocialWindows.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/MUIButtonGroup.h"
#include "framework/xml/Literal.h"
#include "uiscript/control/CommonTexts.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/TipsHeadComponent.h"

namespace ironshoal {
namespace {

// Shared by both cards; the pop goes first, so that the card is gone when the mail window opens.
void writeMailTo(const std::string& name) {
    display::closePop();
    display::showWindow(windows::mailSendWindow, {name});
}

// A friend gets no friend button and a blacklisted player no blacklist button; anyone else gets
// all four. The relation is read once, in init.
class PlayerCard : public Layout {
public:
    static constexpr int TITLE = 1188;

    PlayerCard(Ref<PlayerClub> player, Callback<> listsChanged)
        : player_(std::move(player)), listsChanged_(std::move(listsChanged)) {}

protected:
    void init() override {
        Command::loadLayout(*this, "playerInfoTips");
        mount<TipsHeadComponent>("head", *player_);
        getChild<Text>("label_fighting")->setString(thousandsFormat(player_->fighting));
        getChild<Text>("label_alliance")->setString(player_->getAlliance());

        const Relation relation = friends().check(player_->id);
        offer("btn_friend", &PlayerCard::befriend, relation != Relation::Friend);
        offer("btn_blacklist", &PlayerCard::blacklist, relation != Relation::Blacklisted);
        offer("btn_mail", &PlayerCard::writeMail);
        offer("btn_chat", &PlayerCard::chat);
        spreadButtons();
    }

private:
    static constexpr int FRIENDS_FULL = 10045;
    static constexpr int BLACKLIST_FULL = 10046;

    static const FriendBox& friends() { return Player::getInstance().friendbox(); }

    // A button that is not offered leaves the row, so that spreadButtons does not count it.
    // PlaceCard::offer only disables, and its buttons keep their places.
    void offer(const std::string& name, void (PlayerCard::*tapped)(), bool offered = true) {
        const auto button = getChild<Button>("buttons/" + name);
        button->onTap(handler(this, tapped));
        if (!offered) {
            button->removeFromParent();
        }
    }

    // Centres each button in an equal slot. A row 360 wide with four buttons gives a pitch of 90
    // and positions 45, 135, 225 and 315; with three the pitch is 120 and the positions 60, 180
    // and 300. Mail and chat are always offered, so the count is never zero.
    void spreadButtons() {
        const auto row = getChild("buttons");
        const float pitch = row->getSize().w / static_cast<float>(row->getChildren().size());
        for (float x = pitch / 2; const auto& button : row->getChildren()) {
            // std::exchange hands back the old x for this button and leaves x one pitch further.
            button->setPositionX(std::exchange(x, x + pitch));
        }
    }

    // Request is the connect class to send. A full list gives a message and leaves the card open;
    // otherwise the card closes at once, without waiting for the reply. listsChanged_ is copied
    // into the handler and called only for result 0.
    template <class Request>
    void addToList(bool hasRoom, int fullText) {
        if (!hasRoom) {
            display::showMsg(fullText);
            return;
        }
        // The card has closed by the time the reply comes.
        ConnectManager::connect<Request>(player_,
                                         handler(&TipsManager::getInstance(), [changed = listsChanged_](int result) {
                                             if (result == 0) {
                                                 changed();
                                             }
                                         }));
        display::closePop();
    }

    // The room is checked at the tap, so it counts what was added since the card opened.
    void befriend() { addToList<FriendAddConnect>(friends().checkCanAddFriend(), FRIENDS_FULL); }
    void blacklist() { addToList<BlackAddConnect>(friends().checkCanAddBlack(), BLACKLIST_FULL); }
    void writeMail() { writeMailTo(player_->name); }

    void chat() {
        display::closePop();
        display::showWindow(windows::ChatWindow, {ChatArguments::Private, player_->name});
    }

    Ref<PlayerClub> player_;
    Callback<> listsChanged_;
};

// Runs after the confirmation, when the card is already closed. A base and any other node need
// different requests but share the handler; a failed outcome opens no window.
void sendScout(const MapNode& node) {
    const auto showReport = handler(&TipsManager::getInstance(), [](const Outcome<Ref<Report>>& outcome) {
        if (outcome.ok()) {
            display::showWindow(windows::PeekReportWindow, {outcome.value});
        }
    });
    if (node.type == MAPNODE_PLAYER) {
        ConnectManager::connect<PeekPlayerBaseConnect>(node, showReport);
    } else {
        ConnectManager::connect<PeekNpcReportConnect>(node, showReport);
    }
}

// One card for two layouts: a player's base, or anything else, treated as an island. Both layouts
// have to contain label_place, btn_scout, btn_bookmark and btn_attack, which init looks up
// whichever was loaded.
class PlaceCard : public Layout {
public:
    static constexpr int TITLE = 1102;

    explicit PlaceCard(Ref<MapNode> node) : node_(std::move(node)) {}

protected:
    void init() override {
        const bool isBase = node_->type == MAPNODE_PLAYER;
        isBase ? describeBase() : describeIsland();
        getChild<Text>("label_place")->setString(coordinatesText(node_->x, node_->y));

        // An island can be scouted and attacked in all cases, a base only if it is not of the same
        // alliance.
        const bool hostile = !isBase || !node_->isSameAlliance();
        offer("btn_scout", &PlaceCard::scout, hostile);
        offer("btn_bookmark", &PlaceCard::bookmark, true);
        offer("btn_attack", &PlaceCard::attack, hostile);
    }

private:
    static constexpr int ALLIANCE = 1106;
    static constexpr int FIGHT_VALUE = 1107;
    static constexpr int HONOUR = 1422;
    static constexpr int RICHNESS_HELP = 2432;
    static constexpr int RICHNESS_HELP_TITLE = 2433;
    static constexpr int RICHNESS = 2435;
    static constexpr int SCOUT_OFFER = 10096;
    static constexpr int SCOUT_TOO_DEAR = 10097;
    static constexpr float HELP_LEADING = 15;

    void describeBase() {
        Command::loadLayout(*this, "peekBaseTips");
        mount<TipsHeadComponent>("head", *node_);
        getChild<Text>("label_alliance")->setString(display::trans(ALLIANCE, literal(node_->getAlliance())));
        getChild<LabelElement>("label_honour")->setString(display::trans(HONOUR, thousandsFormat(node_->honour)));
        getChild<Text>("label_fighting")->setString(display::trans(FIGHT_VALUE, thousandsFormat(node_->fighting)));
        getChild<Button>("btn_mail")->onTap(handler(this, [this] { writeMailTo(node_->name); }));
    }

    void describeIsland() {
        Command::loadLayout(*this, "peekIslandTips");
        mount<IconControl>("picture", node_->icon);
        getChild<Text>("label_name")->setString(nameAndLevelText(node_->name, node_->level));
        getChild<Button>("btn_info")->onTap(handler(this, &PlaceCard::explainRichness));
        // A strength of 0 or less is not looked up, and a missing row gives no text:
        // label_richness then keeps what the layout gave it. A times of 2 reads as 200.
        if (const auto* richness = node_->strength > 0 ? ConfigManager::getframStrength(node_->strength) : nullptr) {
            getChild<Text>("label_richness")->setString(display::trans(RICHNESS, richness->times * 100));
        }
    }

    void offer(std::string_view name, void (PlaceCard::*tapped)(), bool enabled) {
        const auto button = getChild<Button>(name);
        button->onTap(handler(this, tapped));
        button->setEnabled(enabled);
    }

    static void explainRichness() {
        display::showPop({.info = RICHNESS_HELP,
                          .title = RICHNESS_HELP_TITLE,
                          .flag = PopButtons::None,
                          .color = COLOR_WHITE,
                          .leader = HELP_LEADING,
                          .htype = ALIGN_LEFT,
                          .mask = true});
    }

    // The price follows from the node's level. Having exactly the price is enough; with less, a
    // message names it and nothing is asked. The request itself waits for the confirmation, and
    // the handler holds its own reference to the node until then.
    void scout() {
        display::closePop();
        const int cost = PEEK_COST(node_->level);
        if (cost > Player::getInstance().coin()) {
            display::showMsg(display::trans(SCOUT_TOO_DEAR, thousandsFormat(cost)));
            return;
        }
        display::showPop({.info = display::trans(SCOUT_OFFER, thousandsFormat(cost)),
                          .flag = PopButtons::Both,
                          .confirtype = PopColor::Blue,
                          .onConfirm = handler(&TipsManager::getInstance(), [node = node_] { sendScout(*node); })});
    }

    void bookmark() { TipsManager::favoriteTips(node_); }

    void attack() {
        display::closePop();
        display::showWindow(windows::armyScene, {ArmyArguments::Mechas, node_});
    }

    Ref<MapNode> node_;
};

// Holds the chosen kind until the pop's confirm button calls save, which is why save is public.
class BookmarkForm : public Layout {
public:
    static constexpr int TITLE = 1148;
    static constexpr int SAVE = 1149;
    static constexpr int CANCEL = 1150;

    explicit BookmarkForm(Ref<MapNode> node) : node_(std::move(node)) {}

    void save() const {
        const auto& bookmarks = Player::getInstance().favoriteBox();
        // Checked before the room, so a place already marked is reported as such even when the box
        // is full.
        if (bookmarks.checkHadCollect(node_->cell())) {
            display::showMsg(ALREADY_MARKED);
        } else if (bookmarks.checkIsFull()) {
            display::showMsg(BOOKMARKS_FULL);
        } else {
            ConnectManager::connect<FavoriteAddConnect>(Favorite(node_->name, node_->level, node_->cell(), chosen_));
        }
    }

protected:
    void init() override {
        Command::loadLayout(*this, "favoriteTips");
        // The text counts from one: a node at x 0, y 4 reads 1, 5.
        getChild<LabelElement>("label_place")
            ->setString(display::trans(PLACE, literal(node_->name), node_->level, node_->x + 1, node_->y + 1));
        // Buttons join the group in the order of CHOICES, which choose relies on to get from a
        // position back to its row.
        for (const Choice& choice : CHOICES) {
            group_.addButton(getChild<Button>(choice.button));
        }
        group_.addGroupListener(handler(this, &BookmarkForm::choose));
        // Position 1 is the first row, FAVORITE_SOURCE, the same as the initial chosen_. The
        // listener is in place by now to hear of it.
        group_.setCurrentButtonByIndex(1);
    }

private:
    struct Choice {
        FavoriteKind kind;
        int text;
        const char* button;
        const char* icon;
        const char* chosenIcon;
    };

    static constexpr int PLACE = 1147;
    static constexpr int ALREADY_MARKED = 10024;
    static constexpr int BOOKMARKS_FULL = 10051;
    static constexpr std::array<Choice, 3> CHOICES{{
        {FAVORITE_SOURCE, 1151, "btn_resource", "favorite_resource.png", "favorite_resource-actived.png"},
        {FAVORITE_ENEMY, 1152, "btn_enemy", "favorite_enemy.png", "favorite_enemy_active.png"},
        {FAVORITE_FRIEND, 1153, "btn_friend", "favorite_friend.png", "favorite_friend_actived.png"},
    }};

    // Positions start at 1, hence the subtraction: 2 gives CHOICES[1], FAVORITE_ENEMY with text
    // 1152. The icon of each choice is set anew, so the one chosen before gets its plain icon
    // back.
    void choose(int place) {
        const Choice& chosen = CHOICES[place - 1];
        chosen_ = chosen.kind;
        getChild<Text>("label_kind")->setString(display::trans(chosen.text));
        for (const Choice& choice : CHOICES) {
            getChild(choice.button)
                ->getChild<Sprite>("icon")
                ->loadTexture(choice.kind == chosen_ ? choice.chosenIcon : choice.icon);
        }
    }

    Ref<MapNode> node_;
    MUIButtonGroup group_;
    FavoriteKind chosen_ = FAVORITE_SOURCE;
};

} // namespace

void TipsManager::playerInfoTips(const Ref<PlayerClub>& player, Callback<> listsChanged) {
    display::showPop({.info = create<PlayerCard>(player, std::move(listsChanged)),
                      .title = PlayerCard::TITLE,
                      .flag = PopButtons::None});
}

// Serves players' bases as well as other places, since PlaceCard chooses its layout by the node's
// type.
void TipsManager::peekNpc(const Ref<MapNode>& node) {
    display::showPop({.info = create<PlaceCard>(node), .title = PlaceCard::TITLE, .flag = PopButtons::None});
}

void TipsManager::favoriteTips(const Ref<MapNode>& node) {
    // Kept in a variable because the pop needs it twice, as its content and as the target of save.
    const auto form = create<BookmarkForm>(node);
    display::showPop({.info = form,
                      .title = BookmarkForm::TITLE,
                      .flag = PopButtons::Both,
                      .confirmtext = BookmarkForm::SAVE,
                      .confirtype = PopColor::Blue,
                      .canceltext = BookmarkForm::CANCEL,
                      .onConfirm = handler(form.get(), &BookmarkForm::save)});
}

} // namespace ironshoal
