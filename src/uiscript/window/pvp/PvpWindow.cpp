/*
 * Builds the three tabs of the arena window and links their pages through events. The challenge
 * page announces the player's troops and a first visit; the window keeps the troops for the
 * defence page and turns to that page on a first visit. The ranking page loads its list in
 * portions as the player pulls at the end, while the defence page switches between showing the
 * saved formation and editing a new one. A newly saved formation is announced by the same event,
 * so the window's copy stays current.
 */
#include "uiscript/window/pvp/PvpWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/pvp/PvpConnects.h"
#include "app/data/EventType.h"
#include "app/data/player/MilitaryRank.h"
#include "app/data/player/Player.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "framework/Format.h"
#include "framework/api/NoticeCenter.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/PopOptions.h"
#include "uiscript/control/ListLoadingItem.h"
#include "uiscript/control/army/FormationSlots.h"
#include "uiscript/window/pvp/PvpMainCanvas.h"
#include "uiscript/window/rank/RankBoard.h"

namespace ironshoal {
namespace {

constexpr int TITLE = 1246;
constexpr int CHALLENGE_TAB = 1247;
constexpr int RANKING_TAB = 1248;
constexpr int DEFENCE_TAB = 1249;
constexpr int EDIT = 1251;
constexpr int SAVE = 1260;
constexpr int STACK_LIMIT = 1261;
constexpr int FIRST_VISIT = 10107;
constexpr int NO_STACKS = 10108;

// A leader's row that opens the commander's card when tapped, except for the player's own row,
// which takes no tap.
class PvpRankItem : public RankRow {
public:
    // The base is built first and still reads the entry, so the move into entry_ has to come last.
    explicit PvpRankItem(Ref<PlayerClub> entry)
        : RankRow({entry->rank, entry->name, entry->level, moneyFormat(entry->power), isOwn(*entry)}),
          entry_(std::move(entry)) {}

protected:
    void init() override {
        RankRow::init();
        if (!isOwn(*entry_)) {
            onTap(handler(this, [this] { showArenaCard(*this, entry_); }));
        }
    }

private:
    static bool isOwn(const PlayerClub& entry) { return entry.id == Player::getInstance().id(); }

    Ref<PlayerClub> entry_;
};

/// The arena's leaders. Pulling the list past its end fetches more.
class PvpRankCanvas : public RankBoard {
public:
    PvpRankCanvas() : RankBoard(FIGHT_VALUE_TITLE) {}

    // Fetches only while the list is empty, so coming back to the tab keeps the rows already
    // loaded.
    void updataview() override {
        if (rows_ == 0) {
            fetchMore();
        }
    }

protected:
    void init() override {
        RankBoard::init();
        list().scrolled.addEventListener(handler(this, [this](ScrollEvent event) {
            // A loading row stands for more to come. It is null before the first answer and once
            // the list is full, and pulling then asks for nothing.
            if (event == ScrollEvent::BounceBottom && loadingRow_) {
                fetchMore();
            }
        }));
        updataview();
    }

private:
    static constexpr int PAGE_SIZE = 20;
    static constexpr int MOST_ROWS = 100;
    static constexpr float ROW_WIDTH = 600;

    void fetchMore() {
        // A second answer to the same question is dropped.
        const auto append = [this, asked = rows_](const Outcome<std::vector<Ref<PlayerClub>>>& page) {
            // Two pulls at 20 rows both ask from place 21 and remember 20. The first answer brings
            // rows_ to 40, so the second no longer matches and adds no duplicates.
            if (page.ok() && asked == rows_) {
                dynamicRefresh(page.value);
            }
        };
        // Places count from 1, so the next one wanted is one past the rows shown.
        ConnectManager::connect<PvpRankConnect>(rows_ + 1, PAGE_SIZE, handler(this, append));
    }

    // The old loading row goes first, so that the entries follow on directly and a new loading row
    // ends up last. With full pages of 20, the fifth brings rows_ to 100, no loading row is added
    // and the fetching ends.
    void dynamicRefresh(const std::vector<Ref<PlayerClub>>& entries) {
        if (const auto row = std::exchange(loadingRow_, nullptr)) {
            row->removeFromParent();
        }
        for (const auto& entry : entries) {
            list().addItem<PvpRankItem>(entry);
            ++rows_;
        }
        if (rows_ < MOST_ROWS) {
            loadingRow_ = list().addItem<ListLoadingItem>(ROW_WIDTH);
        }
    }

    int rows_ = 0;
    Ref<Node> loadingRow_;
};

/// The formation that fights in the arena, to look at or to edit.
class PvpBattleCanvas : public Page {
public:
    // An empty saved formation means that none has been set yet.
    explicit PvpBattleCanvas(Formation saved) : Page("pvpBattleCanvas"), saved_(std::move(saved)) {}

protected:
    void init() override {
        constexpr Vec2 SHORT_SLOTS_AT{20, 240};
        constexpr Vec2 TALL_SLOTS_AT{20, 280};
        Page::init();
        const auto& player = Player::getInstance();
        // The rank's share is named too, so that the line adds up to what a slot holds.
        getChild<LabelElement>("head/label_troops")
            ->setString(display::trans(STACK_LIMIT, player.levelTroops(), player.leaderTroops(),
                                       player.mailitaryRankLevelData().row.leadTroops));
        // The slots must exist before the lines below, as the button handler is bound to them and
        // both showSaved and edit write to them.
        slots_ = add<FormationSlots>(MechaPool::WithFleets);
        slots_->setPosition(isTallDesign() ? TALL_SLOTS_AT : SHORT_SLOTS_AT);

        getChild<Button>("footer/btn_maxFighting")->onTap(handler(slots_.get(), &FormationSlots::setStrongest));
        // One button serves both modes, and editing_ is read at the tap to choose between them.
        getChild<Button>("footer/btn_sure")->onTap(handler(this, [this] { editing_ ? save() : edit(); }));
        getChild<Button>("footer/btn_cancel")->onTap(handler(this, &PvpBattleCanvas::showSaved));

        if (saved_ == Formation{}) {
            display::showPop({.info = FIRST_VISIT, .color = COLOR_GRASS_GREEN, .mask = true});
            edit();
        } else {
            showSaved();
        }
    }

private:
    // The one place where the mode changes, so that the flag, the button's title, the two editing
    // buttons and the slots always agree.
    void uiExchange(bool editing) {
        editing_ = editing;
        getChild<Button>("footer/btn_sure")->setTitleText(display::trans(editing ? SAVE : EDIT));
        getChild("footer/btn_maxFighting")->setVisible(editing);
        getChild("footer/btn_cancel")->setVisible(editing);
        slots_->setEditable(editing);
    }

    // Also serves as the cancel button. Without a saved formation it does nothing, so a first
    // visitor stays in editing until one is saved.
    void showSaved() {
        if (saved_ != Formation{}) {
            slots_->setFormation(saved_);
            uiExchange(false);
        }
    }

    // Editing starts from empty slots and leaves saved_ untouched, which is what lets cancel bring
    // the old formation back.
    void edit() {
        slots_->setFormation({});
        uiExchange(true);
    }

    void save() {
        if (slots_->isEmpty()) {
            display::showMsg(NO_STACKS);
            return;
        }
        // The callback keeps the formation that was sent, so changes made to the slots before the
        // answer do not end up in saved_. On a failure the page stays in editing.
        const Formation formation = slots_->getFormation();
        ConnectManager::connect<PvpBattleFormationConnect>(formation, handler(this, [this, formation](int result) {
                                                               if (result == 0) {
                                                                   keep(formation);
                                                               }
                                                           }));
    }

    // saved_ has to be set first, because showSaved and the event both read it.
    void keep(const Formation& formation) {
        saved_ = formation;
        showSaved();
        sendEvent(COMMAND_JJC_TROOP_UPDATE, saved_);
    }

    Formation saved_;
    bool editing_ = false;
    Ref<FormationSlots> slots_;
};

} // namespace

void PvpWindow::init() {
    baseThreeMenuWindow::init();
    setTitle(display::trans(TITLE));
    setMenuTitlebyIndex(PvpArguments::Challenge, display::trans(CHALLENGE_TAB));
    setMenuTitlebyIndex(PvpArguments::Ranking, display::trans(RANKING_TAB));
    setMenuTitlebyIndex(PvpArguments::Defence, display::trans(DEFENCE_TAB));
    // Sent by the challenge page when the standing says that the player has not entered yet.
    addEvent(COMMAND_FIRST_ENTER_JJC, handler(this, [this] { turnPage(PvpArguments::Defence); }));
    addEvent(COMMAND_JJC_TROOP_UPDATE, handler(this, [this](const Formation& troops) { troops_ = troops; }));
    addEvent(COMMAND_PLAYER_BYTESREAD, handler(this, &PvpWindow::refreshMyRank));
    addEvent(COMMAND_PVP_FIGHTER_INVALID, handler(this, &PvpWindow::refreshMyRank));
    playerUIEffect();
}

Ref<Page> PvpWindow::createPageByIndex(int tab) {
    switch (tab) {
    case PvpArguments::Ranking: return create<PvpRankCanvas>();
    // The page takes the formation by value, as it was last announced when the page is created.
    case PvpArguments::Defence: return create<PvpBattleCanvas>(troops_);
    default: return create<PvpMainCanvas>();
    }
}

void PvpWindow::initPanel(int tab) {
    // A challenge page that the window opens on is loaded by `onEnter`.
    if (tab == PvpArguments::Challenge && isRunning()) {
        refreshMyRank();
    }
}

// Does nothing while the challenge page has not been created. The flag must be set before
// updataview, which consumes it; on a hidden page it waits there for the next updataview.
void PvpWindow::refreshMyRank() {
    if (const auto page = getPage<PvpMainCanvas>(PvpArguments::Challenge)) {
        page->setRefreshStatus(true);
        if (page == getCurrentPage()) {
            page->updataview();
        }
    }
}

} // namespace ironshoal
