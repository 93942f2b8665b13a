/*
 * Lists the bookmarks of one tab and grows by a page when the list is pulled past its end.
 * Choosing a tab fetches the matching bookmarks from the player's box into favorites_, and
 * showRows then binds rows_ to the front of that list, so that row i shows entry i. A row renames
 * and deletes through the box by itself, but has to tell the window of a deletion, because
 * favorites_ is the window's own vector. On exit the box is asked whether there are changes to
 * send.
 */
#include "uiscript/window/world/FavoriteWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/favorite/FavoriteConnects.h"
#include "app/data/favorite/FavoriteBox.h"
#include "app/data/player/Player.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "framework/Format.h"
#include "framework/IMETools.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/window/WindowManager.h"
#include "uiscript/control/CommonTexts.h"
#include "uiscript/control/ListLoadingItem.h"
#include "uiscript/view/world/WorldView.h"

namespace ironshoal {
namespace {

constexpr int TITLE = 1148;
// Rows added at a time. It is a std::size_t so that std::max accepts it beside rows_.size().
constexpr std::size_t PAGE = 8;
constexpr float ROW_WIDTH = 620;
constexpr int MAX_NAME_WIDTH = 21;

struct KindTab {
    FavoriteKind kind;
    std::string_view icon;
    std::string_view image;
    std::string_view chosenImage;
};

/// The tabs after the first, which shows all kinds.
constexpr int FIRST_KIND_TAB = 2;
// The order is that of the tabs: showTab uses tab - FIRST_KIND_TAB as the index, so tab 3 gives
// entry 1, the enemies.
constexpr std::array KIND_TABS{
    KindTab{FAVORITE_SOURCE, "button_page_2/source_icon", "favorite_resource.png", "favorite_resource-actived.png"},
    KindTab{FAVORITE_ENEMY, "button_page_3/enemy_icon", "favorite_enemy.png", "favorite_enemy_active.png"},
    KindTab{FAVORITE_FRIEND, "button_page_4/friend_icon", "favorite_friend.png", "favorite_friend_actived.png"},
};

// A kind that has no tab here gets the image of the last entry.
std::string_view imageOf(FavoriteKind kind) {
    const auto tab = std::ranges::find(KIND_TABS, kind, &KindTab::kind);
    return (tab != KIND_TABS.end() ? *tab : KIND_TABS.back()).chosenImage;
}

FavoriteBox& box() {
    return Player::getInstance().favoriteBox();
}

} // namespace

class FavoriteComponent : public Layout {
public:
    const Ref<Favorite>& getFavorite() const { return favorite_; }

    // Also called on rows already in use, when entries move up or the tab changes. The input field
    // is left alone, so a rename under way goes on.
    void setFavorite(Ref<Favorite> favorite) {
        favorite_ = std::move(favorite);
        getChild<Sprite>("kind_icon")->loadTexture(imageOf(favorite_->status));
        getChild<LabelElement>("label_position")->setString(coordinatesText(favorite_->x, favorite_->y));
        name_->setString(favorite_->getTitle());
    }

    void addRemoveListener(Callback<void(const FavoriteComponent&)> listener) { removed_ = std::move(listener); }

protected:
    void init() override {
        Command::loadLayout(*this, "FavoriteComponent");
        name_ = getChild<LabelElement>("label_name");
        input_ = getChild<TextField>("input_name");
        input_->addEventListenerTextField(handler(this, &FavoriteComponent::followTyping));
        getChild<Button>("btn_rename")->onTap(handler(this, &FavoriteComponent::startRenaming));
        getChild<Button>("btn_goto")->onTap(handler(this, &FavoriteComponent::goThere));
        getChild<Button>("btn_delete")->onTap(handler(this, &FavoriteComponent::remove));
    }

private:
    void startRenaming() {
        // The row may be bound to another bookmark while the player types, so the one being
        // renamed is kept apart from favorite_.
        renamed_ = favorite_;
        acceptedText_.clear();
        input_->setString({});
        input_->setVisible(true);
        name_->setVisible(false);
        // Not before the tap is over, which would take the keyboard away again.
        performWithDelay(handler(input_.get(), &TextField::attachWithIME));
    }

    void followTyping(TextFieldEvent event) {
        IMETools::follow(*input_, event);
        // Text that grew too wide is put back to the last accepted one: a width of 21 stays, 22 is
        // undone. This comes before the Detach check, so the final text has passed the limit too.
        if (mlen(input_->getString()) > MAX_NAME_WIDTH) {
            input_->setString(acceptedText_);
        }
        acceptedText_ = input_->getString();
        if (event == TextFieldEvent::Detach) {
            finishRenaming();
        }
    }

    // The new name goes to renamed_, but the label shows favorite_, which may have changed
    // meanwhile. Renaming starts with an empty field, so leaving it empty keeps the old name.
    void finishRenaming() {
        if (!acceptedText_.empty() && acceptedText_ != renamed_->name) {
            renamed_->setName(acceptedText_);
            box().modififavorite(renamed_);
        }
        input_->setVisible(false);
        name_->setVisible(true);
        name_->setString(favorite_->getTitle());
    }

    void goThere() {
        // Without a world view there is nowhere to jump to, and the tap just closes the window.
        if (const auto world = WorldViewInstance()) {
            world->gotoPosition(favorite_->cell());
        }
        WindowManager::getInstance().getRunningWindow()->executQuit();
    }

    void remove() {
        box().deletefavorite(favorite_);
        removed_(*this);
    }

    Ref<Favorite> favorite_;
    Ref<Favorite> renamed_;
    Ref<LabelElement> name_;
    Ref<TextField> input_;
    std::string acceptedText_;
    Callback<void(const FavoriteComponent&)> removed_;
};

void FavoriteWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TITLE));
    canvas_ = addContent("FavoriteCanvas");
    listview_ = canvas_->getChild<ListView>("listview");
    loadingRow_ = create<ListLoadingItem>(ROW_WIDTH);
    listview_->scrolled.addEventListener(handler(this, [this](ScrollEvent event) {
        if (event == ScrollEvent::BounceBottom) {
            dynamicRefresh();
        }
    }));
    // The order matters: the place of a button in the group is the tab number that showTab
    // receives.
    for (const auto* name : {"button_page_1", "button_page_2", "button_page_3", "button_page_4"}) {
        tabs_.addButton(canvas_->getChild<Button>(name));
    }
    tabs_.addGroupListener(handler(this, &FavoriteWindow::showTab));
    playerUIEffect();
}

void FavoriteWindow::windowUpdata(int tab) {
    tabs_.setCurrentButtonByIndex(tab);
}

void FavoriteWindow::onExit() {
    baseEmptyWindow::onExit();
    if (box().checkStatusChange()) {
        ConnectManager::connect<FavoriteModifiConnect>();
    }
}

void FavoriteWindow::showTab(int tab) {
    // Tab 1 gives no kind, which asks the box for all bookmarks. It also equals no entry's kind
    // below, so the three icons take their plain images.
    const auto kind = tab >= FIRST_KIND_TAB ? std::optional(KIND_TABS.at(tab - FIRST_KIND_TAB).kind) : std::nullopt;
    for (const KindTab& each : KIND_TABS) {
        canvas_->getChild<Sprite>(each.icon)->loadTexture(each.kind == kind ? each.chosenImage : each.image);
    }
    updataview(box().getfavorites(kind));
}

void FavoriteWindow::updataview(std::vector<Ref<Favorite>> favorites) {
    favorites_ = std::move(favorites);
    // Rows already opened are kept across tabs: after growing to 16, the next tab shows up to 16
    // at once, and never fewer than a page if it has that many.
    showRows(std::max(rows_.size(), PAGE));
    listview_->scrollToTop();
}

void FavoriteWindow::dynamicRefresh() {
    if (favorites_.size() > rows_.size()) {
        showRows(rows_.size() + PAGE);
    }
}

// The row count is asked for again, so the entries behind the deleted one move up a row. The last
// row goes only when no further entry can fill it.
void FavoriteWindow::removeFavoritItem(const FavoriteComponent& row) {
    std::erase(favorites_, row.getFavorite());
    showRows(rows_.size());
}

// With 20 bookmarks, asking for 8, 16 and then 24 gives 8, 16 and 20 rows, and the loading row is
// gone at 20.
void FavoriteWindow::showRows(std::size_t wanted) {
    const std::size_t count = std::min(wanted, favorites_.size());
    // Taken out first, since new rows are appended and it has to end up below them.
    loadingRow_->detach();
    for (; rows_.size() > count; rows_.pop_back()) {
        rows_.back()->removeFromParent();
    }
    while (rows_.size() < count) {
        rows_.push_back(listview_->addItem<FavoriteComponent>());
        rows_.back()->addRemoveListener(handler(this, &FavoriteWindow::removeFavoritItem));
    }
    for (std::size_t index = 0; index < count; ++index) {
        rows_[index]->setFavorite(favorites_[index]);
    }
    if (favorites_.size() > count) {
        listview_->pushBackCustomItem(loadingRow_);
    }
    canvas_->getChild("empty")->setVisible(favorites_.empty());
}

} // namespace ironshoal
