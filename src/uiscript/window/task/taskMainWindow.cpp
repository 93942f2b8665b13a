/*
 * Runs the task window, whose three tabs hold main-line tasks, daily tasks and achievements. The
 * pages read from the player's task and achievement containers and listen to the signals of these
 * containers to stay current. The window listens to the same signals to keep the exclamation marks
 * on its tabs right. A star award is claimed through a request, and the page changes only when a
 * successful reply arrives.
 */
#include "uiscript/window/task/taskMainWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/task/TaskConnects.h"
#include "app/data/award/localAward.h"
#include "app/data/player/Player.h"
#include "app/data/task/taskContainer.h"
#include "command/GuideManager.h"
#include "engine/Button.h"
#include "framework/Language.h"
#include "framework/mComponent/MUIRichProgressBar.h"
#include "uiscript/control/RowPool.h"
#include "uiscript/control/exclamationExtend.h"
#include "uiscript/view/awardShowView.h"
#include "uiscript/view/secondMenuView.h"
#include "uiscript/window/task/TaskItems.h"
#include "uiscript/window/task/taskDetailedPanel.h"

namespace ironshoal {
namespace {

constexpr int TEXT_OUT_OF = 1030;
constexpr int TEXT_MAIN_LINE = 2101;
constexpr int TEXT_DAILY = 2102;
constexpr int TEXT_ACHIEVEMENTS = 2103;
constexpr int TEXT_TITLE = 2104;
constexpr std::array TEXT_DAILY_KINDS{2422, 2097, 2423, 2424};
constexpr std::array TEXT_ACHIEVEMENT_KINDS{2115, 2116, 2117};

taskContainer& tasks() {
    return Player::getInstance().taskContainer();
}

achievementContainer& achievements() {
    return Player::getInstance().achievement();
}

class taskThreadPanel : public Page {
public:
    taskThreadPanel() : Page("taskThreadPanel") {}

private:
    void init() override {
        Page::init();
        tasks().TASK_UPDATEALL.addEventListener(handler(this, &taskThreadPanel::updataview));
        // The listener runs only at the next signal, so the first fill has to be called directly.
        updataview();
    }

    void updataview() override {
        const auto& list = tasks().getTasklist();
        items_.fill(*getChild<ListView>("listview_content"), list);
        getChild("empty")->setVisible(list.empty());
    }

    RowPool<taskThreadItem> items_{"taskThreadItem"};
};

/// Each tab is a kind of daily task, with a star award of its own.
class taskDailyPanel : public secondMenuView {
public:
    taskDailyPanel() : secondMenuView({TEXT_DAILY_KINDS.begin(), TEXT_DAILY_KINDS.end()}, "taskDailyPanel") {}

private:
    void init() override {
        secondMenuView::init();
        levelprogress_ = MUIRichProgressBar::fill(*this, "star/bar", BarLook::Energy);
        getChild<Button>("star/btn_look")->onTap(handler(this, &taskDailyPanel::showStarAward));
        getChild<Button>("star/btn_Complete")->onTap(handler(this, &taskDailyPanel::claimStarAward));
        tasks().TASK_UPDATEALL.addEventListener(handler(this, &taskDailyPanel::updataview));
        tasks().TASK_UPDATEDAILYONE.addEventListener(handler(this, &taskDailyPanel::updataview));
        // updateList reaches updateBigAward, which writes through levelprogress_, so the bar must
        // exist before the first tab is shown.
        showIndex(1);
    }

    void updateList(int kind) override {
        items_.fill(listview(), tasks().getDailysByType(kind));
        updateBigAward(kind);
        // The lambda's own kind hides the parameter of updateList: the test is made for the tab
        // that markTabs asks about, not for the one on show.
        markTabs([](int kind) { return tasks().isdailyTaskCompleteByType(kind); });
    }

    // Stores the shown kind's award in bigaward_, which both star buttons read later. The award
    // area has three states: below the target the claim button is visible but disabled, at the
    // target it is enabled, and after the claim it gives way to the rewarded image.
    void updateBigAward(int kind) {
        bigaward_ = ConfigManager::getTaskStarAward(kind);
        const int rewarded = tasks().getDailyCountByType(kind);
        const bool unclaimed = tasks().getTaskisCompletes(kind);
        // Multiplying first keeps the integer division useful: 3 of 8 gives 300 / 8 = 37, where 3
        // / 8 would give 0. Progress past the target, such as 10 of 8, is cut from 125 to 100. The
        // target must not be zero.
        levelprogress_->setPercent(std::min(rewarded * 100 / bigaward_->target, 100));
        getChild<Text>("star/label_progress")->setString(display::trans(TEXT_OUT_OF, rewarded, bigaward_->target));
        getChild("star/img_rewarded")->setVisible(!unclaimed);
        const auto button = getChild<Button>("star/btn_Complete");
        button->setVisible(unclaimed);
        button->setEnabled(rewarded >= bigaward_->target);
    }

    void showStarAward() { taskDetailedPanel::show(*bigaward_, taskDetailedPanel::Mode::StarAward); }

    void claimStarAward() {
        // The award is captured when the claim is sent, because changing the tab replaces
        // bigaward_. The reply thus shows the award that was claimed, while the bar is redrawn for
        // the tab that is open by then.
        const auto claimed = [this, star = bigaward_](bool success) {
            if (success) {
                awardShowView::show(star->getLoaclAward());
                updateBigAward(currentSecond());
            }
        };
        // The request takes an index one lower than the tab's: the first tab, 1, sends 0.
        ConnectManager::connect<taskAwardCompleteConnect>(currentSecond() - 1, handler(this, claimed));
    }

    RowPool<taskDailyItem> items_{"taskDailyItem"};
    Ref<MUIRichProgressBar> levelprogress_;
    Ref<taskInfo> bigaward_;
};

/// A claim leaves the rows where they are, so that the next stage's button is under the same finger.
class taskAchievementPanel : public secondMenuView {
public:
    taskAchievementPanel() : secondMenuView({TEXT_ACHIEVEMENT_KINDS.begin(), TEXT_ACHIEVEMENT_KINDS.end()}) {}

private:
    void init() override {
        secondMenuView::init();
        // The signal refreshes only the marks on the tabs. Binding it to a refill of the list
        // would move the rows after a claim.
        achievements().ACHIEVEMENT_UPDATE.addEventListener(handler(this, &taskAchievementPanel::updateMenuState));
        showIndex(1);
        // Unlike the daily page, updateList does not set the marks here, so they need a first call
        // of their own.
        updateMenuState();
    }

    void updateList(int kind) override { items_.fill(listview(), achievements().getListBytype(kind)); }

    void updateMenuState() {
        markTabs([](int kind) { return achievements().isAchCompleteByType(kind); });
    }

    RowPool<taskAchievementItem> items_{"taskAchievementItem"};
};

} // namespace

void taskMainWindow::init() {
    baseThreeMenuWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    setMenuTitlebyIndex(MainLine, display::trans(TEXT_MAIN_LINE));
    setMenuTitlebyIndex(Daily, display::trans(TEXT_DAILY));
    setMenuTitlebyIndex(Achievements, display::trans(TEXT_ACHIEVEMENTS));
    turnPage(MainLine);

    tasks().TASK_UPDATEALL.addEventListener(handler(this, &taskMainWindow::markTabs));
    tasks().TASK_UPDATEDAILYONE.addEventListener(handler(this, &taskMainWindow::markTabs));
    achievements().ACHIEVEMENT_UPDATE.addEventListener(handler(this, &taskMainWindow::markTabs));
    // Sets the marks for what is already claimable when the window opens, before any signal has
    // come.
    markTabs();

    // The guide is given the back button's place for the same step that exitClickListener
    // finishes.
    GuideManager::getInstance().saveStepRectByTarget(GuideSteps::TASKS_CLOSE, *backButton());
    playerUIEffect(handler(this, [] { GuideManager::getInstance().launchStep(GuideSteps::TASK_AWARD); }));
}

void taskMainWindow::exitClickListener() {
    GuideManager::getInstance().finishStep(GuideSteps::TASKS_CLOSE, NextStep::Launch);
}

// Any index other than Daily and Achievements, MainLine included, gives the page of main-line
// tasks.
Ref<Page> taskMainWindow::createPageByIndex(int tab) {
    switch (tab) {
    case Daily: return create<taskDailyPanel>();
    case Achievements: return create<taskAchievementPanel>();
    default: return create<taskThreadPanel>();
    }
}

// Checks all three tabs whichever signal arrived, so a single handler serves both containers.
void taskMainWindow::markTabs() {
    exclamationExtend::showExclamation(*getMenuBtnByIndex(MainLine), tasks().isThreadTaskComplete());
    exclamationExtend::showExclamation(*getMenuBtnByIndex(Daily), tasks().isdailyTaskComplete());
    exclamationExtend::showExclamation(*getMenuBtnByIndex(Achievements), achievements().isComplete());
}

} // namespace ironshoal
