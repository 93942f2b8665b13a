/// What a commander is asked to do: main-line tasks, the day's tasks, and achievements.
#pragma once

#include "server/core/Context.h"

namespace ironshoal::server {

enum class TaskState { Open, Done, Rewarded };

struct Task {
    int sid = 0;
    TaskState state = TaskState::Open;
    /// Sent for daily tasks only.
    int progress = 0;
    STORED_FIELDS(sid, state, progress)
};

struct Tasks {
    static constexpr auto KIND = "tasks";
    std::vector<Task> main;
    std::vector<Task> daily;
    /// Bit n - 1 is set once the star award of daily kind n was taken.
    int starAwards = 0;
    STORED_FIELDS(main, daily, starAwards)
};

struct Achievement {
    std::int64_t progress = 0;
    /// The stages whose reward was taken.
    int stage = 0;
    STORED_FIELDS(progress, stage)
};

struct Achievements {
    static constexpr auto KIND = "achievements";
    std::map<int, Achievement> bySid;
    STORED_FIELDS(bySid)
};

void writeMainTasks(ByteBuffer& out, const Tasks& tasks);
void writeDailyTasks(ByteBuffer& out, const Tasks& tasks);
void writeAchievements(ByteBuffer& out, const Achievements& achievements);

void pushMainTasks(Context& context);
/// The client appends one that it does not hold.
void pushMainTask(Context& context, const Task& task);
void pushDailyTasks(Context& context);
void pushDailyTask(Context& context, int position);
void pushAchievement(Context& context, int sid);

} // namespace ironshoal::server
