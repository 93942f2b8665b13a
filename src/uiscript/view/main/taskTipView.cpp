/*
 * Picks one task from a fixed sequence, shows its name and state, and acts on it when tapped.
 * Nothing appears until show sets started_; from then on each update of the main task list runs
 * refresh, which chooses the task anew. A tap goes through followTask, which either opens the
 * task's window or collects its award.
 */
#include "uiscript/view/main/taskTipView.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/task/TaskConnects.h"
#include "app/data/award/localAward.h"
#include "app/data/player/Player.h"
#include "app/data/task/taskContainer.h"
#include "command/Jump.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "uiscript/view/awardShowView.h"

namespace ironshoal {
namespace {

// The order is the priority: a player who holds both 152 and 225 is shown 225.
constexpr std::array TIPPED_TASKS{368, 1,   225, 152, 2,  226, 250, 3,   275, 153, 251,
                                  154, 276, 369, 155, 68, 227, 156, 252, 157, 158};
constexpr Vec2 POSITION{320, 220};

Ref<taskInfo> firstTippedTask() {
    for (const int sid : TIPPED_TASKS) {
        if (auto task = Player::getInstance().taskContainer().getTaskBysid(sid)) {
            return task;
        }
    }
    return nullptr;
}

} // namespace

void taskTipView::init() {
    Layout::init();
    Command::loadLayout(*this, "taskTipView");
    setAnchorPoint(ANCHOR_CENTER);
    setPosition(POSITION);
    setVisible(false);
    onTap(handler(this, &taskTipView::followTask));
    Player::getInstance().taskContainer().TASK_UPDATEALL.addEventListener(handler(this, [this](TaskList list) {
        if (started_ && list == TaskList::Main) {
            refresh();
        }
    }));
}

void taskTipView::show() {
    started_ = true;
    refresh();
}

void taskTipView::refresh() {
    // May become null; the strip is then hidden and followTask does nothing.
    task_ = firstTippedTask();
    setVisible(task_ != nullptr);
    if (task_) {
        getChild<Text>("tip_task_name")->setString(task_->getName());
        getChild("tip_open")->setVisible(task_->state == TaskState::Open);
        getChild("tip_complete")->setVisible(task_->state != TaskState::Open);
    }
}

void taskTipView::followTask() {
    if (!task_) {
        return;
    }
    if (task_->state != TaskState::Open) {
        collect(task_);
        return;
    }
    // The argument is optional, and a missing one is passed on as an empty string.
    const auto [code, argument] = task_->windowtype;
    Command::gotoWindow(std::to_string(code), argument ? std::to_string(*argument) : "");
}

void taskTipView::collect(const Ref<taskInfo>& task) {
    // Keeps its own reference to the task, because a refresh may point task_ at another one before
    // the reply comes. A result other than 0 leaves the task in place, so it can be tapped again.
    const auto collected = [task](int result) {
        if (result == 0) {
            awardShowView::show(task->getLoaclAward());
            Player::getInstance().taskContainer().deleteTask(task->sid);
        }
    };
    ConnectManager::connect<taskCompleteConnect>(task->sid, handler(this, collected));
}

} // namespace ironshoal
