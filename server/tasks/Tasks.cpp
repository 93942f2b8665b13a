/*
 * Puts tasks and achievements into the client's format and pushes them. Single entries and whole
 * lists go through the same writers, so an entry looks alike in both. Apart from pushMainTask,
 * which sends the task it is handed, the pushes read the state when called, so a change has to be
 * stored first.
 */
#include "server/tasks/Tasks.h"

#include <limits>

namespace ironshoal::server {
namespace {

void writeMainTask(ByteBuffer& out, const Task& task) {
    // The flag says whether progress follows: false here, true for daily tasks.
    out.writeShort(task.sid).writeByte(static_cast<int>(task.state)).writeBoolean(false);
}

void writeDailyTask(ByteBuffer& out, const Task& task) {
    out.writeShort(task.sid).writeByte(static_cast<int>(task.state)).writeBoolean(true).writeShort(task.progress);
}

void writeAchievement(ByteBuffer& out, const std::pair<const int, Achievement>& entry) {
    const auto& [sid, achievement] = entry;
    // Progress is stored in 64 bits but sent in 32, so 3'000'000'000 goes out as 2'147'483'647
    // while the stored value stays whole.
    const auto shown = std::min<std::int64_t>(achievement.progress, std::numeric_limits<std::int32_t>::max());
    out.writeShort(sid).writeInt(shown).writeByte(achievement.stage);
}

} // namespace

void writeMainTasks(ByteBuffer& out, const Tasks& tasks) {
    writeLongList(out, tasks.main, writeMainTask);
}

void writeDailyTasks(ByteBuffer& out, const Tasks& tasks) {
    writeList(out.writeInt(tasks.starAwards), tasks.daily, writeDailyTask);
}

void writeAchievements(ByteBuffer& out, const Achievements& achievements) {
    writeList(out, achievements.bySid, writeAchievement);
}

void pushMainTasks(Context& context) {
    writeMainTasks(context.push(Push::MainTasks), context.peek<Tasks>());
}

void pushMainTask(Context& context, const Task& task) {
    writeMainTask(context.push(Push::MainTask), task);
}

void pushDailyTasks(Context& context) {
    writeDailyTasks(context.push(Push::DailyTasks), context.peek<Tasks>());
}

void pushDailyTask(Context& context, int position) {
    writeDailyTask(context.push(Push::DailyTask).writeByte(position), context.peek<Tasks>().daily.at(position));
}

void pushAchievement(Context& context, int sid) {
    writeAchievement(context.push(Push::Achievement), {sid, context.peek<Achievements>().bySid.at(sid)});
}

} // namespace ironshoal::server
