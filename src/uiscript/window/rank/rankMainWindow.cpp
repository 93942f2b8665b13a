/*
 * Shows two leader boards, by fight value and by stars, which share one panel and differ in kind
 * and column title. Each panel asks rankManager for a page, appends its rows and ends with a row
 * that loads the next one when tapped.
 */
#include "uiscript/window/rank/rankMainWindow.h"

#include "app/data/rank/rankManager.h"
#include "engine/ListView.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "uiscript/window/rank/RankBoard.h"

namespace ironshoal {
namespace {

constexpr int TITLE = 2207;
constexpr int FIGHT_VALUE_TAB = 2126;
constexpr int OWN_PLACE = 2359;

constexpr int PAGE_SIZE = 10;

class rankItem : public RankRow {
public:
    // The kind of the entry decides which of its values becomes the score. The own flag is left at
    // false, so no row here is highlighted.
    explicit rankItem(const rankInfo& entry)
        : RankRow({entry.sort, entry.name, entry.level,
                   entry.rtype == RankKind::FightValue ? moneyFormat(entry.fightCount) : std::to_string(entry.star)}) {}
};

/// The player's own place, then the board page by page, as far as the player asks for it.
class RankPanel : public RankBoard {
protected:
    RankPanel(RankKind kind, int scoreTitle) : RankBoard(scoreTitle), kind_(kind) {}

    void init() override {
        RankBoard::init();
        updateData();
    }

private:
    void updateData() {
        rankManager::getInstance().getRank(kind_, begin_, PAGE_SIZE, handler(this, &RankPanel::showPage));
    }

    // The list holds the board from first place on, so place 11 is at index 10. With begin_ at 11
    // and 15 entries fetched, last is min(20, 15) = 15 and five rows are added.
    void showPage(const rankContainer& board) {
        if (begin_ == 1) {
            addOwnRow();
        } else {
            // Later pages are asked for by tapping the row for more, which is the last item and
            // makes way for the new rows.
            list().removeLastItem();
        }
        const auto fetched = static_cast<int>(board.rankList.size());
        const int last = std::min(begin_ + PAGE_SIZE - 1, fetched);
        for (int place = begin_; place <= last; ++place) {
            list().addItem<rankItem>(board.rankList[place - 1]);
        }
        // More can follow if places beyond this page are already fetched, or if the board is not
        // marked as over.
        if (last < fetched || !board.rankOver) {
            addMoreRow();
        }
        begin_ += PAGE_SIZE;
    }

    void addOwnRow() {
        const auto row = Command::createNodeByjsonName("rankOwnRow");
        row->getChild<Text>("label_own")
            ->setString(display::trans(OWN_PLACE) + std::to_string(rankManager::getInstance().getSelfRank(kind_).sort));
        list().pushBackCustomItem(row);
    }

    void addMoreRow() {
        const auto row = Command::createNodeByjsonName("rankMoreRow");
        row->onTap(handler(this, &RankPanel::updateData));
        list().pushBackCustomItem(row);
    }

    RankKind kind_;
    /// The first place of the next page.
    int begin_ = 1;
};

struct rankFightPanel : RankPanel {
    rankFightPanel() : RankPanel(RankKind::FightValue, FIGHT_VALUE_TITLE) {}
};

struct rankBattlePanel : RankPanel {
    rankBattlePanel() : RankPanel(RankKind::Stars, STARS_TITLE) {}
};

} // namespace

void rankMainWindow::init() {
    baseTwoMenuWindow::init();
    setTitle(display::trans(TITLE));
    setMenuTitlebyIndex(RankArguments::FightValue, display::trans(FIGHT_VALUE_TAB));
    setMenuTitlebyIndex(RankArguments::Stars, display::trans(RankBoard::STARS_TITLE));
}

void rankMainWindow::onExit() {
    rankManager::getInstance().clear();
}

// Every tab other than the stars falls back to the fight value board.
Ref<Page> rankMainWindow::createPageByIndex(int tab) {
    if (tab == RankArguments::Stars) {
        return create<rankBattlePanel>();
    }
    return create<rankFightPanel>();
}

} // namespace ironshoal
