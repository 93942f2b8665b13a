/*
 * Keeps the main-line and daily task lists in step with the server's messages and answers
 * questions about them. A whole-list read fills a local list, moves it into place and only then
 * signals, so listeners see the finished list, while the single-task reads change or replace one
 * held record. Records start from the config tables through ConfigManager, which gives null for an
 * unknown sid. Main-line tasks are found by sid, and daily tasks also by their index in the
 * server's list.
 */
#include "app/data/task/taskContainer.h"

#include "app/data/RecordList.h"
#include "base/ByteBuffer.h"
#include "framework/Format.h"

#include <algorithm>

namespace ironshoal {
namespace {

/// The main-line list leaves these out.
constexpr int FIRST_HIDDEN_TASK = 643;
constexpr int LAST_HIDDEN_TASK = 650;

/// Reads a record into `task`, or past it when there is no such task.
Ref<taskInfo> readInto(Ref<taskInfo> task, ByteBuffer& data, TaskList list) {
    // Takes the bytes of a record that is dropped. Without it the next sid would be read from the
    // middle of this record.
    taskInfo unknown;
    (task ? *task : unknown).bytesRead(data, list);
    return task;
}

bool isDone(const Ref<taskInfo>& task) {
    return task->state == TaskState::Done;
}

bool isPastOpen(const Ref<taskInfo>& task) {
    return task->state != TaskState::Open;
}

} // namespace

void taskContainer::bytesRead(ByteBuffer& data) {
    Tasks tasks;
    for (int left = data.readUnsignedShort(); left > 0; --left) {
        const int sid = data.readUnsignedShort();
        // Both ends belong to the range: 643 and 650 are dropped, 642 and 651 are kept.
        const bool hidden = sid >= FIRST_HIDDEN_TASK && sid <= LAST_HIDDEN_TASK;
        if (auto task = readInto(hidden ? nullptr : ConfigManager::getTask(sid), data, TaskList::Main)) {
            tasks.push_back(std::move(task));
        }
    }
    tasklist_ = std::move(tasks);
    TASK_UPDATEALL.dispatchEvent(TaskList::Main);
}

void taskContainer::bytesDailyRead(ByteBuffer& data) {
    const int taken = data.readInt();
    Tasks tasks;
    for (int index = 0, count = data.readUnsignedByte(); index < count; ++index) {
        if (auto task = readInto(ConfigManager::getTaskDaliy(data.readUnsignedShort()), data, TaskList::Daily)) {
            // The index counts dropped records too, because updateDailyTask names a task by its
            // place in the server's list. If the second of three sids is unknown, the two kept
            // tasks have the indexes 0 and 2.
            task->index = index;
            tasks.push_back(std::move(task));
        }
    }
    completes_ = taken;
    dailyList_ = std::move(tasks);
    TASK_UPDATEALL.dispatchEvent(TaskList::Daily);
}

void taskContainer::updateTask(ByteBuffer& data) {
    const int sid = data.readUnsignedShort();
    if (const auto held = getTaskBysid(sid)) {
        held->bytesRead(data, TaskList::Main);
    } else if (auto task = readInto(ConfigManager::getTask(sid), data, TaskList::Main)) {
        tasklist_.push_back(std::move(task));
    }
    TASK_UPDATEALL.dispatchEvent(TaskList::Main);
}

void taskContainer::updateDailyTask(ByteBuffer& data) {
    const auto task = dailyAt(data.readUnsignedByte());
    if (!task) {
        return;
    }
    // The record is applied only if the task at that place still has the sid that was sent.
    if (data.readUnsignedShort() == task->sid) {
        task->bytesRead(data, TaskList::Daily);
    }
    TASK_UPDATEDAILYONE.dispatchEvent(task);
}

void taskContainer::refreshDailyOnly(ByteBuffer& data) {
    const int index = data.readUnsignedByte();
    const auto task = readInto(ConfigManager::getTaskDaliy(data.readUnsignedShort()), data, TaskList::Daily);
    const auto old = std::ranges::find(dailyList_, index, &taskInfo::index);
    if (task && old != dailyList_.end()) {
        // A record fresh from the config has no place of its own, so it takes over the old one's;
        // later updates find it by that.
        task->index = index;
        *old = task;
        TASK_UPDATEALL.dispatchEvent(TaskList::Daily);
    }
}

void taskContainer::deleteTask(int sid) {
    eraseFirst(tasklist_, &taskInfo::sid, sid);
    TASK_UPDATEALL.dispatchEvent(TaskList::Main);
}

void taskContainer::dailyCompeleteState(int sid) {
    if (const auto task = getDailyBysid(sid)) {
        // The task stays in the list, because getDailyCountByType counts the rewarded ones.
        task->state = TaskState::Rewarded;
        TASK_UPDATEDAILYONE.dispatchEvent(task);
    }
}

Ref<taskInfo> taskContainer::getTaskBysid(int sid) const {
    return findRecord(tasklist_, &taskInfo::sid, sid);
}

Ref<taskInfo> taskContainer::getDailyBysid(int sid) const {
    return findRecord(dailyList_, &taskInfo::sid, sid);
}

Ref<taskInfo> taskContainer::dailyAt(int index) const {
    return findRecord(dailyList_, &taskInfo::index, index);
}

const taskContainer::Tasks& taskContainer::getTasklist() {
    // Reorders the member itself, which is why this getter is not const. Being stable, it keeps
    // the order inside both groups: open 5, done 7, open 9 becomes 7, 5, 9.
    std::ranges::stable_partition(tasklist_, isPastOpen);
    return tasklist_;
}

taskContainer::Tasks taskContainer::getDailysByType(int category) const {
    return filterRecords(dailyList_, [category](const auto& task) { return task->category == category; });
}

int taskContainer::getDailyCountByType(int category) const {
    return static_cast<int>(std::ranges::count(getDailysByType(category), TaskState::Rewarded, &taskInfo::state));
}

bool taskContainer::getTaskisCompletes(int category) const {
    // A set bit stands for an award already taken, hence the negation. A category below 1 gives
    // false without a look at the bits.
    return category >= 1 && !mbit32::getPositionBit(completes_, category);
}

bool taskContainer::isTaskComplete() const {
    return std::ranges::any_of(tasklist_, isPastOpen) || isdailyTaskComplete();
}

bool taskContainer::isThreadTaskComplete() const {
    return std::ranges::any_of(tasklist_, isDone);
}

bool taskContainer::isdailyTaskComplete() const {
    return std::ranges::any_of(dailyList_, isDone);
}

bool taskContainer::isdailyTaskCompleteByType(int category) const {
    return std::ranges::any_of(getDailysByType(category), isDone);
}

} // namespace ironshoal
