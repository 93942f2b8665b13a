/*
 * Shows goals for gathering and lets the player claim their rewards. The page asks the server for
 * progress and makes a row per set of goals; a row opens a pop-up with the stages of its set,
 * where the claims are made. Row, pop-up and stages share one `Farmdata`: a successful claim is
 * recorded there, and callbacks then run from the stage through the pop-up to the row, which read
 * it again.
 */
#include "uiscript/window/activity/CollectActivityWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/activity/ActivityConnects.h"
#include "app/data/activity/FarmActivity.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/PopOptions.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/PropControl.h"
#include "uiscript/control/activity/ActivityCountdown.h"
#include "uiscript/control/activity/RewardRow.h"
#include "uiscript/control/exclamationExtend.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

// Starts at 1 to match the menu's indices. The base class has two tabs and this window needs one,
// so the second is named only to be hidden.
enum Tab { GOALS_TAB = 1, UNUSED_TAB };

constexpr int OUT_OF = 1030;
constexpr int GOALS = 1416;
constexpr int GATHERED = 1417;
constexpr int CLAIMED = 2305;

constexpr std::string_view WHITE = "ffffff";
constexpr std::string_view GREEN = "60e334";
constexpr std::string_view RED = "fa493c";

// Passes the count to `getDesc` as a coloured piece of markup, so the result has to go to a label
// that reads markup. The two figures may be numbers or text already formatted.
std::string describe(const Farmdata& goals, std::string_view color, const auto& done, const auto& all) {
    return goals.getDesc(fmt::format("<span color='{}'>({})</span>", color, display::trans(OUT_OF, done, all)));
}

std::string describeClaimed(const Farmdata& goals, std::string_view color) {
    return describe(goals, color, goals.getCopletedCount(), goals.datas.size());
}

// One stage of a set, with its reward and a button to claim it.
class CollectStageItem : public RewardRow {
public:
    CollectStageItem(Ref<Farmdata> goals, Farmdata::Goal goal, Callback<> claimed)
        : RewardRow("collectStageItem"), goals_(std::move(goals)), goal_(std::move(goal)),
          claimed_(std::move(claimed)) {}

private:
    void init() override {
        RewardRow::init();
        mount<PropControl>("icon", goal_.award, PropLook{.count = true});
        const bool isTaken = goals_->isGetrewards(goal_.index);
        // A reward already taken counts as reached, whatever the present progress says.
        const bool isReached = isTaken || goals_->iscompleted(goal_.index);
        // A reached stage shows its target in place of the total, so 1500 gathered for a goal of
        // 1000 reads as 1000 of 1000; with 400 gathered it reads as 400 of 1000.
        const std::string done = moneyFormat(isReached ? goal_.capacity : goals_->collect);
        getChild<LabelElement>("label_desc")
            ->setString(describe(*goals_, isReached ? GREEN : RED, done, moneyFormat(goal_.capacity)));
        showClaim(claimState(isTaken, isReached));
    }

    void claim() override {
        // The request is given the whole set and not the stage, so the index must be stored in the
        // set beforehand.
        goals_->setCurrentIndex(goal_.index);
        ConnectManager::connect<GetActivityAwardConnect>(*goals_, answer());
    }

    void onClaimed() override {
        display::showMsg(CLAIMED);
        // Recorded before the callback, which counts the claimed stages again and would otherwise
        // show the old number.
        goals_->setHadreward(goal_.index);
        claimed_();
    }

    Ref<Farmdata> goals_;
    Farmdata::Goal goal_;
    Callback<> claimed_;
};

class CollectStages : public Layout {
public:
    CollectStages(Ref<Farmdata> goals, Callback<> claimed) : goals_(std::move(goals)), claimed_(std::move(claimed)) {}

private:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "collectStages");
        getChild<LabelElement>("label_gathered")->setString(display::trans(GATHERED, thousandsFormat(goals_->collect)));
        for (const Farmdata::Goal& goal : goals_->datas) {
            // First brings the pop-up's own count up to date, then passes the news on to the row
            // that opened it.
            getChild<ListView>("listview")->addItem<CollectStageItem>(goals_, goal, handler(this, [this] {
                                                                          refresh();
                                                                          claimed_();
                                                                      }));
        }
        refresh();
    }

    void refresh() { getChild<LabelElement>("label_claimed")->setString(describeClaimed(*goals_, GREEN)); }

    Ref<Farmdata> goals_;
    Callback<> claimed_;
};

class CollectItem : public Layout {
public:
    explicit CollectItem(Ref<Farmdata> goals) : goals_(std::move(goals)) {}

private:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "collectItem");
        mount<IconControl>("icon", goals_->getIcon());
        getChild<Button>("btn_add")->onTap(handler(this, &CollectItem::showStages));
        refresh();
    }

    // Runs at the start and again after a claim in the pop-up. The mark goes out once no completed
    // stage is left unclaimed.
    void refresh() {
        getChild<LabelElement>("label_desc")->setString(describeClaimed(*goals_, WHITE));
        exclamationExtend::showExclamation(*this, goals_->isCompleteNotReward());
    }

    void showStages() {
        // The pop-up gets the same set by reference, not a snapshot, so the row sees its claims.
        display::showPop({.info = create<CollectStages>(goals_, handler(this, &CollectItem::refresh)),
                          .title = goals_->getName(),
                          .flag = PopButtons::None});
    }

    Ref<Farmdata> goals_;
};

// Stays without a layout until the progress has arrived, and remains blank if the request fails.
class CollectPageView : public Page {
public:
    explicit CollectPageView(Ref<FarmActivity> activity) : activity_(std::move(activity)) {}

private:
    void init() override {
        Page::init();
        ConnectManager::connect<ActivityDynamicInfoConnect>(activity_, handler(this, &CollectPageView::fill));
    }

    void fill(int result) {
        if (result != RESULT_OK) {
            return;
        }
        // The layout has to be loaded before the countdown and the rows, which go into its parts.
        Command::loadLayout(*this, "collectPage");
        mount<ActivityCountdown>("countdown", activity_->endtime);
        for (const auto& goals : activity_->getFarmdata()) {
            getChild<ListView>("listview")->addItem<CollectItem>(goals);
        }
    }

    Ref<FarmActivity> activity_;
};

} // namespace

void CollectActivityWindow::init() {
    baseTwoMenuWindow::init();
    setTitle(activity_->getName());
    setMenuTitlebyIndex(GOALS_TAB, display::trans(GOALS));
    getMenuBtnByIndex(UNUSED_TAB)->setVisible(false);
    playerUIEffect();
}

Ref<Page> CollectActivityWindow::createPageByIndex(int tab) {
    // The cast is unchecked and relies on this window being opened for a `FarmActivity`. The
    // hidden tab has no page.
    return tab == GOALS_TAB ? create<CollectPageView>(std::static_pointer_cast<FarmActivity>(activity_)) : nullptr;
}

} // namespace ironshoal
