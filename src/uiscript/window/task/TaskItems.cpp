/*
 * Draws the three kinds of rows in the task window and sends their claims. GoalItem loads the
 * common layout and wires its buttons to virtual methods, so each kind supplies its own details
 * and claim. An owner calls setData after init, which stores the data and draws it; the buttons
 * read the stored data when tapped. Claims are answered asynchronously, and a reward is shown or
 * confirmed only on success.
 */
#include "uiscript/window/task/TaskItems.h"

#include "app/config/IconFolders.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/achievement/AchievementConnects.h"
#include "app/connect/task/TaskConnects.h"
#include "app/data/award/localAward.h"
#include "app/data/player/Player.h"
#include "app/data/task/taskContainer.h"
#include "command/Jump.h"
#include "engine/Button.h"
#include "framework/Command.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/MUIRichProgressBar.h"
#include "uiscript/control/CaptionedText.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/view/awardShowView.h"
#include "uiscript/window/task/taskDetailedPanel.h"

namespace ironshoal {
namespace {

constexpr int TEXT_OUT_OF = 1030;
constexpr int TEXT_DONE = 2204;
constexpr int TEXT_CLAIM = 2304;
constexpr int TEXT_CLAIMED = 2305;
constexpr int TEXT_PROGRESS = 2306;
constexpr int TEXT_ALL_STAGES_CLAIMED = 2309;

} // namespace

// Has to run before anything is shown, as it sets icon_ and bar_. Derived classes call it first
// because their own buttons are in the layout it loads.
void GoalItem::init() {
    Command::loadLayout(*this, "taskItem");
    icon_ = mount<IconControl>("icon");
    bar_ = MUIRichProgressBar::fill(*this, "bar", BarLook::Experience);
    getChild<Button>("btn_info")->onTap(handler(this, &GoalItem::showDetails));
    getChild<Button>("btnreceive")->onTap(handler(this, &GoalItem::claim));
}

void GoalItem::showGoal(std::string_view icon, std::string_view name) {
    icon_->setIcon(icon);
    getChild<Text>("taskNameLabel")->setString(name);
}

void GoalItem::showProgress(std::string_view markup, double reached, double goal) {
    getChild<LabelElement>("detailedLabel")->setString(markup);
    // Capped, since progress can pass the goal: 30 of 120 fills 25 percent, 150 of 120 fills 100.
    // The arguments are doubles, so the division keeps its fraction.
    bar_->setPercent(std::min(reached / goal, 1.0) * 100);
}

void TaskItem::init() {
    GoalItem::init();
    getChild<Button>("btngo")->onTap(handler(this, &TaskItem::go));
}

// Sets all three nodes each time, so a row given another task keeps nothing of the previous state.
// At most one of them is visible.
void TaskItem::showTask(const Ref<taskInfo>& task) {
    data_ = task;
    showGoal(task->getIcon(), task->getName());
    getChild("btngo")->setVisible(task->state == TaskState::Open);
    getChild("btnreceive")->setVisible(task->state == TaskState::Done);
    getChild("img_rewarded")->setVisible(task->state == TaskState::Rewarded);
}

void TaskItem::go() {
    const auto [code, argument] = data_->windowtype;
    // The jump takes strings: code 12 with argument 3 becomes "12" and "3", and a missing argument
    // becomes an empty string.
    Command::gotoWindow(std::to_string(code), argument ? std::to_string(*argument) : "");
}

void taskThreadItem::setData(const Ref<taskInfo>& task) {
    showTask(task);
    // A task without a progress value is drawn with an empty bar.
    showProgress(task->getProgressStr(), static_cast<double>(task->getProgress().value_or(0)), task->namevalue);
}

void taskThreadItem::showDetails() {
    taskDetailedPanel::show(*data_, taskDetailedPanel::Mode::MainLine);
}

void taskThreadItem::claim() {
    // Holds the task itself, since data_ may point to another one by the time the answer comes.
    // Zero means success here, unlike the bool of the daily claim. The award is shown before the
    // task leaves the container.
    const auto claimed = [task = data_](int result) {
        if (result == 0) {
            awardShowView::show(task->getLoaclAward());
            Player::getInstance().taskContainer().deleteTask(task->sid);
        }
    };
    ConnectManager::connect<taskCompleteConnect>(data_->sid, handler(this, claimed));
}

void taskDailyItem::setData(const Ref<taskInfo>& task) {
    showTask(task);
    const int reached = dailyProgress(*task);
    // A rewarded task shows the done text instead of its count, while the bar still follows the
    // count.
    const std::string progress = task->state == TaskState::Rewarded
                                     ? display::trans(TEXT_DONE)
                                     : display::trans(TEXT_OUT_OF, reached, task->namevalue);
    showProgress(captionedText(TEXT_PROGRESS, progress), reached, task->namevalue);
}

void taskDailyItem::showDetails() {
    taskDetailedPanel::show(*data_, taskDetailedPanel::Mode::Daily);
}

void taskDailyItem::claim() {
    const auto claimed = [task = data_](bool success) {
        if (success) {
            awardShowView::show(task->getLoaclAward());
        }
    };
    // A daily task is named by its sid and its index together, and stays in its container after
    // the claim.
    ConnectManager::connect<dailyCompleteConnect>(data_->sid, data_->index, handler(this, claimed));
}

void taskAchievementItem::init() {
    GoalItem::init();
    // Lets the row follow changes without a new setData. The listener reads data_, so setData has
    // to come before the first event.
    Player::getInstance().achievement().ACHIEVEMENT_UPDATE.addEventListener(
        handler(this, &taskAchievementItem::refresh));
}

void taskAchievementItem::setData(const Ref<achievementInfo>& achievement) {
    data_ = achievement;
    refresh();
}

void taskAchievementItem::refresh() {
    showGoal(iconPath(data_->row.icon), display::trans(data_->row.name, data_->getNamevalue()));
    showProgress(achievementProgressText(*data_), data_->num, static_cast<double>(data_->getTarget()));
    const auto button = getChild<Button>("btnreceive");
    // Completion alone decides whether the button can be tapped; ismax changes only its title.
    button->setEnabled(data_->getIsComplete());
    button->setTitleText(display::trans(data_->ismax ? TEXT_ALL_STAGES_CLAIMED : TEXT_CLAIM));
}

void taskAchievementItem::showDetails() {
    achievementDetailedPanel::show(*data_);
}

void taskAchievementItem::claim() {
    ConnectManager::connect<achievementCompleteConnect>(data_->sid, handler(this, &taskAchievementItem::claimed));
}

// Confirms with a message only; the row is redrawn by ACHIEVEMENT_UPDATE or a new setData.
void taskAchievementItem::claimed(bool success) {
    if (success) {
        display::showMsg(TEXT_CLAIMED);
    }
}

} // namespace ironshoal
