/*
 * Lists alliances page by page and lets the player search them by name. The pages come through the
 * cache in teamListManager, while search results come from a request and replace the rows
 * altogether. Each row has a single button, whose title and action depend on the panel's mode, on
 * how full the alliance is and on whether the player has applied there. Replies to applying and
 * withdrawing lead back to refreshButton, unless the player has joined and the window closes.
 */
#include "uiscript/window/team/TeamListPanel.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/team/TeamConnects.h"
#include "app/data/player/Player.h"
#include "app/data/team/teamBox.h"
#include "app/data/team/teamListManager.h"
#include "engine/TextField.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/mComponent/PopOptions.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/WindowManager.h"

namespace ironshoal {
namespace {

constexpr int TEXT_FRACTION = 1030;
constexpr int TEXT_SEARCH = 2122;
constexpr int TEXT_VIEW = 2127;
constexpr int TEXT_APPLY = 2265;
constexpr int TEXT_JOIN = 2266;
constexpr int TEXT_WITHDRAW = 2270;
constexpr int TEXT_JOINED = 2313;

class teamJoinListItem : public TeamTableRow {
public:
    teamJoinListItem(Ref<teamLookInfo> alliance, TeamListPanel::Mode mode)
        : TeamTableRow("teamJoinListItem"), alliance_(std::move(alliance)), mode_(mode) {}

protected:
    void init() override {
        TeamTableRow::init();
        setPlace(alliance_->ranking);
        setCell("label_name", alliance_->name);
        setCell("label_members", std::to_string(alliance_->memberCount));
        setCell("label_power", moneyFormat(alliance_->fightValue));
        refreshButton();
    }

private:
    bool isOpen() const { return alliance_->state == JoinMode::Open; }

    // The order of the tests matters. View mode comes first, since it never offers applying, and a
    // full alliance hides the button even if an application is pending there.
    void refreshButton() {
        if (mode_ == TeamListPanel::Mode::View) {
            offer(TEXT_VIEW, &teamJoinListItem::view);
        } else if (alliance_->memberCountIsFull()) {
            getChild("btn_action")->setVisible(false);
        } else if (ownTeam().isApply(alliance_->id)) {
            offer(TEXT_WITHDRAW, &teamJoinListItem::withdraw);
        } else {
            // Only the title differs: joining and applying send the same request.
            offer(isOpen() ? TEXT_JOIN : TEXT_APPLY, &teamJoinListItem::apply);
        }
    }

    // Title and action are replaced together, so a button that turns from applying to withdrawing
    // also does what it says.
    void offer(int title, void (teamJoinListItem::*action)()) {
        const auto button = getChild<Button>("btn_action");
        button->setTitleText(display::trans(title));
        button->onTap(handler(this, action));
    }

    // The card is filled from the record the row already holds, without a request.
    void view() {
        const Ref<Node> panel = Command::createNodeByjsonName("teamDetailedPanel");
        showAllianceCard(*panel, *alliance_, alliance_->leaderName,
                         display::trans(TEXT_FRACTION, alliance_->memberCount, alliance_->getUpMembercount()),
                         alliance_->declaration);
        display::showPop({.info = panel, .title = TEXT_VIEW, .flag = PopButtons::None, .mask = true});
    }

    void apply() {
        ConnectManager::connect<teamApplyConnect>(alliance_->id, handler(this, &teamJoinListItem::onApplied));
    }

    /// Whether the player joined or only applied follows the rule on the server, which its leader may have changed.
    void onApplied(int result) {
        if (result != RESULT_OK) {
            refreshButton();
        } else if (Player::getInstance().isTeam()) {
            alliance_->state = JoinMode::Open;
            display::showMsg(TEXT_JOINED);
            WindowManager::getInstance().getRunningWindow()->executQuit();
        } else {
            // Corrects a record that still said open. It is set before the redraw, and after a
            // later withdrawal the button reads as applying, not joining.
            alliance_->state = JoinMode::Approval;
            refreshButton();
        }
    }

    void withdraw() {
        // The handler takes no result, because refreshButton asks isApply again and so shows
        // whatever state the reply left.
        ConnectManager::connect<teamApplyCancelConnect>(alliance_->id, handler(this, &teamJoinListItem::refreshButton));
    }

    Ref<teamLookInfo> alliance_;
    TeamListPanel::Mode mode_;
};

} // namespace

void TeamListPanel::init() {
    TeamTablePage::init();
    getChild<Button>("btn_find")->onTap(handler(this, &TeamListPanel::askName));
    // Must come before updateList, so that a newly opened panel does not start from records cached
    // earlier.
    teamListManager::getInstance().reset();
    updateList();
}

// Asks for the records after those on show: with ten rows it requests ten from number 11. The rows
// are added in the callback, from a cache indexed from the first record on. As long as the cache
// has not reached its end page, the extra last row stays, even when every cached record is shown.
void TeamListPanel::updateList() {
    const auto show = [this] {
        const auto& cache = teamListManager::getInstance();
        // The position in the list is ignored, since the row shows the alliance's own ranking.
        const auto makeRow = [this](const auto& alliance, int) { return create<teamJoinListItem>(alliance, mode_); };
        appendPage(cache.datas, makeRow, !cache.isEndPage());
    };
    teamListManager::getInstance().getdata(shown() + 1, PAGE_SIZE, handler(this, show));
}

// Shows all matches at once, without paging. The rows are added by appendRow alone, so shown()
// stays 0 after clearRows, and the empty hint, which appendPage would refresh, needs its own call.
void TeamListPanel::updateAllList(const std::vector<Ref<teamLookInfo>>& alliances) {
    clearRows();
    for (const auto& alliance : alliances) {
        appendRow(create<teamJoinListItem>(alliance, mode_));
    }
    refreshEmptyHint();
}

void TeamListPanel::askName() {
    constexpr int OUTSIDER_LENGTH = 16;
    constexpr int MEMBER_LENGTH = 12;
    const Ref<Node> panel = Command::createNodeByjsonName("teamFindPanel");
    const auto field = panel->getChild<TextField>("input_name");
    field->setMaxLength(mode_ == Mode::Apply ? OUTSIDER_LENGTH : MEMBER_LENGTH);
    display::showPop({.info = panel,
                      .title = TEXT_SEARCH,
                      .flag = PopButtons::Confirm,
                      .confirmtext = TEXT_SEARCH,
                      .confirtype = PopColor::Blue,
                      .onConfirm = handler(this, [this, field] { search(field->getString()); })});
}

void TeamListPanel::search(const std::string& name) {
    // An empty name leads back to the full list. clearRows sets the count to 0, so updateList
    // starts again from record 1.
    if (name.empty()) {
        clearRows();
        updateList();
        return;
    }
    const auto show = [this](const Outcome<std::vector<Ref<teamLookInfo>>>& matches) {
        // A failed search leaves the present rows alone, while a successful one without matches
        // empties the list and shows the hint.
        if (matches.ok()) {
            updateAllList(matches.value);
        }
    };
    ConnectManager::connect<teamFindTeamConnect>(name, handler(this, show));
}

} // namespace ironshoal
