#include "server/Domains.h"

#include "app/config/GameTables.h"
#include "server/core/Rules.h"
#include "server/tasks/Tasks.h"

namespace ironshoal::server {
namespace {

/// The guide expects this one at the head of the list.
constexpr int FIRST_TASK = 368;

void handOutDailyTasks(Context& context) {
    auto& tasks = context.state<Tasks>();
    tasks.starAwards = 0;
    tasks.daily.clear();
    for (const DailyTaskRow& row : context.tables().taskdaliy_config) {
        tasks.daily.push_back({row.sid});
    }
    pushDailyTasks(context);
}

void handOutFirstTasks(Context& context) {
    auto& main = context.state<Tasks>().main;
    for (const MainTaskRow& row : context.tables().task_config) {
        if (!row.after) {
            main.insert(row.sid == FIRST_TASK ? main.begin() : main.end(), {row.sid});
        }
    }
    for (const AchievementRow& row : context.tables().achievement_config) {
        context.state<Achievements>().bySid[row.sid] = {};
    }
    handOutDailyTasks(context);
}

} // namespace

void addTaskRules(Rules& rules) {
    rules.onNewCommander(handOutFirstTasks);
    rules.onNewDay(handOutDailyTasks);
}

} // namespace ironshoal::server
