/// The player's main-line tasks, daily tasks and daily star awards.
#pragma once

#include "app/data/task/taskInfo.h"
#include "base/Signal.h"

#include <vector>

namespace ironshoal {

class taskContainer {
public:
    using Tasks = std::vector<Ref<taskInfo>>;

    Signal<TaskList> TASK_UPDATEALL;
    Signal<Ref<taskInfo>> TASK_UPDATEDAILYONE;

    // The whole lists, and one task of each.
    void bytesRead(ByteBuffer& data);
    void bytesDailyRead(ByteBuffer& data);
    void updateTask(ByteBuffer& data);
    void updateDailyTask(ByteBuffer& data);
    /// The daily list after a reset, in the form of `bytesDailyRead`.
    void resetDailyRead(ByteBuffer& data) { bytesDailyRead(data); }
    /// A daily task that takes the place of another, in the form of `updateDailyTask`.
    void refreshDailyOnly(ByteBuffer& data);

    // For when a reward was taken.
    void deleteTask(int sid);
    void dailyCompeleteState(int sid);
    void updateBigAwardState(int bits) { completes_ = bits; }

    // Each is null when there is none.
    Ref<taskInfo> getTaskBysid(int sid) const;
    Ref<taskInfo> getDailyBysid(int sid) const;
    /// The main-line tasks, those that are done first.
    const Tasks& getTasklist();
    Tasks getDailysByType(int category) const;
    /// How many daily tasks of a category are rewarded.
    int getDailyCountByType(int category) const;
    /// In spite of its name, true while the category's star award is NOT yet taken.
    bool getTaskisCompletes(int category) const;

    // Whether a reward waits: of any task, a main-line one, a daily one, or a daily one of a category.
    bool isTaskComplete() const;
    bool isThreadTaskComplete() const;
    bool isdailyTaskComplete() const;
    bool isdailyTaskCompleteByType(int category) const;

private:
    Ref<taskInfo> dailyAt(int index) const;

    Tasks tasklist_;
    Tasks dailyList_;
    int completes_ = 0;
};

} // namespace ironshoal
