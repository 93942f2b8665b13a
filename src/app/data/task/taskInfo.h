/// One main-line task, daily task or star award, with how far the player has come in it.
#pragma once

#include "app/config/TaskRows.h"
#include "base/Ref.h"

#include <optional>
#include <string>

namespace ironshoal {

class ByteBuffer;
struct localAward;

enum class TaskState {
    Open,
    Done,     ///< The reward can be taken.
    Rewarded, ///< Daily tasks only; a main-line task leaves the list instead.
};

enum class TaskList { Main = 1, Daily };

/// The three tables share most columns, so the record carries a copy of them. A star award has `sid`, `award`,
/// `category` and `target` only.
struct taskInfo : TaskRow {
    taskInfo() = default;
    explicit taskInfo(const MainTaskRow& row);
    explicit taskInfo(const DailyTaskRow& row);
    explicit taskInfo(const TaskStarAwardRow& row);

    TaskType type = TaskType::ByServer; ///< How a main-line task's progress is measured.
    int category = 0;                   ///< Of a daily task or a star award, 1 to 4.
    int target = 0;                     ///< The rewarded daily tasks that a star award needs.

    TaskState state = TaskState::Open;
    std::optional<int> condition; ///< A daily task's progress, once the server has sent it.
    int index = 0;                ///< A daily task's place in its list, from 0.

    void bytesRead(ByteBuffer& data, TaskList list);

    std::string getName() const;
    std::string getDesc() const;
    std::string getIcon() const;
    /// "Done" or "not done".
    std::string getTaskState() const;
    /// A main-line task's progress towards `namevalue`; nothing where only the server can tell.
    std::optional<std::int64_t> getProgress() const;
    /// The same as a line of text.
    std::string getProgressStr() const;
    localAward getLoaclAward() const;
};

/// Each logs a missing row and gives null.
namespace ConfigManager {

Ref<taskInfo> getTask(int sid);
Ref<taskInfo> getTaskDaliy(int sid);
Ref<taskInfo> getTaskStarAward(int category);

} // namespace ConfigManager

} // namespace ironshoal
