/*
 * Runs two lists of tasks for a commander, both stored in Tasks. Main-line tasks are compared with
 * the present state: isMet decides, reviewMainTasks marks them Done after deeds and at login, and
 * a claim removes the task and adds those that follow it. Daily tasks add up deeds: dailyStepOf
 * turns a deed into a step and advanceDailyTask books it, up to the goal. A claimed daily task
 * stays in its list as Rewarded, because the star awards count such tasks and the client names a
 * daily task by its position.
 */
#include "server/Domains.h"

#include "app/config/GameTables.h"
#include "server/alliance/Alliance.h"
#include "server/army/Army.h"
#include "server/army/Campaign.h"
#include "server/buildings/Buildings.h"
#include "server/buildings/Output.h"
#include "server/buildings/Research.h"
#include "server/core/Rules.h"
#include "server/equipment/Equipment.h"
#include "server/player/Assets.h"
#include "server/player/Profile.h"
#include "server/player/Skills.h"
#include "server/shop/Shop.h"
#include "server/tasks/Tasks.h"

namespace ironshoal::server {
namespace {

enum TaskRequest { CLAIM_MAIN = 2 };
enum DailyTaskRequest { CLAIM_DAILY = 1, CLAIM_STAR };

// Main-line tasks ask for a state of things, however it came about.

/// The guide expects this one at the head of the list.
constexpr int FIRST_TASK = 368;

// Serves the tasks of type ByServer, for which isMet leaves its switch and compares this number
// with namevalue.
int standingIn(const Context& context, const MainTaskRow& row) {
    const auto& profile = context.peek<Profile>();
    switch (row.goal()) {
    case TaskGoal::ChapterBattles: return battlesWon(context, row.windowtype.argument.value_or(0));
    case TaskGoal::CommanderLevel: return profile.level;
    case TaskGoal::Leadership: return profile.leadership;
    case TaskGoal::SkillLevels: return sumOf(context.peek<Skills>().levels);
    case TaskGoal::ResearchLevels: return sumOf(context.peek<Research>().levels);
    case TaskGoal::EnhanceLevels: return sumOf(context.peek<Enhancements>().levels);
    case TaskGoal::MilitaryRank: return profile.rank;
    case TaskGoal::WornEquipment: return static_cast<int>(context.peek<Equipment>().worn.size());
    case TaskGoal::AllianceJoined: return allianceOf(context) ? 1 : 0;
    }
    // Reached for a goal without a case above. Such a task is met only if its namevalue is 0 or
    // less.
    return 0;
}

bool isMet(const Context& context, int sid) {
    const MainTaskRow& row = context.tables().task_config.at(sid);
    // Only meaningful for the building and output tasks. For MechaCount the same column holds the
    // id of a mecha, and the cast value is not used.
    const auto kind = static_cast<BuildingKind>(row.targeid);
    switch (row.type) {
    case TaskType::BuildingLevel: return context.peek<Buildings>().highestLevel(kind) >= row.namevalue;
    // An output task has to name a building that yields a resource, as value throws when
    // resourceOf finds none.
    case TaskType::Output: return outputPerHour(context, resourceOf(kind).value()) >= row.namevalue;
    case TaskType::MechaCount: return numberIn(allMechas(context), row.targeid) >= row.namevalue;
    case TaskType::ByServer: break;
    }
    return standingIn(context, row) >= row.namevalue;
}

/// The tasks that follow one, or the first ones.
std::vector<Task> tasksAfter(const Context& context, std::optional<int> sid) {
    std::vector<Task> tasks;
    for (const MainTaskRow& row : context.tables().task_config) {
        // An empty sid matches the rows that name no predecessor, which are the starts of the
        // lines.
        if (row.after == sid) {
            // Judged at once, so a task whose goal was reached long ago arrives as Done and can be
            // claimed without waiting for another deed.
            tasks.push_back({row.sid, isMet(context, row.sid) ? TaskState::Done : TaskState::Open});
        }
    }
    return tasks;
}

void reviewMainTasks(Context& context) {
    const auto isNewlyMet = [&](const Task& task) { return task.state == TaskState::Open && isMet(context, task.sid); };
    // Runs after nearly every deed, so it looks through peek first and neither asks for the
    // changeable state nor pushes the list unless some task has just been met.
    if (std::ranges::none_of(context.peek<Tasks>().main, isNewlyMet)) {
        return;
    }
    for (Task& task : context.state<Tasks>().main) {
        if (isNewlyMet(task)) {
            task.state = TaskState::Done;
        }
    }
    // The whole list, since the client reorders its own and the guide relies on ours.
    pushMainTasks(context);
}

void claimMainTask(Context& context) {
    const int sid = context.request().readUnsignedShort();
    auto& main = context.state<Tasks>().main;
    const auto task = std::ranges::find(main, sid, &Task::sid);
    require(task != main.end(), Result::NotFound);
    require(task->state == TaskState::Done, Result::NotEarned);
    // Ends the life of the iterator, so the lines below go by sid.
    main.erase(task);
    grant(context, assetsOf(context.tables().task_config.at(sid).award));
    // The followers are looked up after the award is granted, so what it brought can already count
    // towards them.
    for (const Task& next : tasksAfter(context, sid)) {
        main.push_back(next);
        pushMainTask(context, next);
    }
}

// Daily tasks count deeds.

enum DailyTask {
    NO_DAILY_TASK = 0,
    // From here on the values are sids of taskdaliy_config. advanceDailyTask uses them to find the
    // task in the list and its goal in the table, so they have to agree with the table.
    PRODUCE_MECHAS = 612,
    UPGRADE_BUILDING = 613,
    RESEARCH = 618,
    SEARCH_TREASURE = 619,
    ATTACK_ISLANDS = 625,
    WIN_BATTLES = 629,
    ATTACK_BASE = 634,
    FIGHT_IN_ARENA = 635,
    DONATE = 636,
    SIGN_FOR_ALLIANCE = 637,
    SPEED_UP = 638,
    RECHARGE = 639,
    SHOP = 640,
    FINISH_AT_ONCE = 641,
};

// Where a case below gives no amount, the deed counts once, whatever amount it carries.
struct DailyStep {
    DailyTask task = NO_DAILY_TASK;
    std::int64_t amount = 1;
};

DailyStep dailyStepOf(const Deed& deed) {
    switch (deed.kind) {
    case DeedKind::Produced: return {PRODUCE_MECHAS, deed.amount};
    case DeedKind::Built: return {UPGRADE_BUILDING};
    case DeedKind::Researched: return {RESEARCH};
    case DeedKind::SearchedTreasure: return {SEARCH_TREASURE, deed.amount};
    case DeedKind::Attacked: return {IslandKind{deed.subject} == IslandKind::Base ? ATTACK_BASE : ATTACK_ISLANDS};
    case DeedKind::WonBattle: return {WIN_BATTLES};
    case DeedKind::FoughtInArena: return {FIGHT_IN_ARENA};
    case DeedKind::Donated: return {DONATE};
    case DeedKind::SignedForAlliance: return {SIGN_FOR_ALLIANCE};
    case DeedKind::SpedUp: return {SPEED_UP};
    case DeedKind::Recharged: return {RECHARGE};
    // Purchases in the other shops count for no task.
    case DeedKind::Bought: return {ShopId{deed.subject} == ShopId::Diamond ? SHOP : NO_DAILY_TASK};
    case DeedKind::FinishedAtOnce: return {FINISH_AT_ONCE};
    default: return {};
    }
}

void advanceDailyTask(Context& context, DailyStep step) {
    const auto& daily = context.peek<Tasks>().daily;
    const auto found = std::ranges::find(daily, step.task, &Task::sid);
    // Tasks that are Done or Rewarded take no more steps, and NO_DAILY_TASK ends here as well, as
    // long as no row has sid 0.
    if (found == daily.end() || found->state != TaskState::Open) {
        return;
    }
    // Kept as an index because the iterator belongs to the list read through peek, while the
    // change is made through state. The client is also told the position.
    const auto position = static_cast<int>(found - daily.begin());
    const int goal = context.tables().taskdaliy_config.at(step.task).namevalue;
    Task& task = context.state<Tasks>().daily.at(position);
    // Added in 64 bits and cut to the goal before the cast, so a huge amount cannot overflow. With
    // goal 5, progress 4 and a step of 3, the result is 5. The cut also makes the test for
    // equality below sufficient.
    task.progress = static_cast<int>(std::min<std::int64_t>(task.progress + step.amount, goal));
    task.state = task.progress == goal ? TaskState::Done : TaskState::Open;
    pushDailyTask(context, position);
}

void claimDailyTask(Context& context) {
    const std::size_t position = context.request().readUnsignedByte();
    const int sid = context.request().readUnsignedShort();
    auto& daily = context.state<Tasks>().daily;
    // Position and sid must agree, so a claim made from a list that no longer matches is refused
    // unless the same task stands at that position. The size is tested first, which keeps the
    // index within range.
    require(position < daily.size() && daily[position].sid == sid, Result::NotFound);
    const TaskState before = std::exchange(daily[position].state, TaskState::Rewarded);
    // Looks at the state from before the exchange: Done passes, Open has not been earned, and
    // Rewarded was taken earlier.
    require(before == TaskState::Done, before == TaskState::Open ? Result::NotEarned : Result::AlreadyTaken);
    grant(context, assetsOf(context.tables().taskdaliy_config.at(sid).award));
}

void claimStarAward(Context& context) {
    const int index = context.request().readUnsignedByte();
    // The client counts from 0 and the table from 1, so index 0 finds row 1.
    const TaskStarAwardRow& star = existing(context.tables().taskStarAward_config.find(index + 1));
    auto& tasks = context.state<Tasks>();
    const auto counts = [&](const Task& task) {
        // Reaching the goal is not enough: a task counts once its own award has been claimed, and
        // only towards the star of its type.
        return task.state == TaskState::Rewarded && context.tables().taskdaliy_config.at(task.sid).type == star.sid;
    };
    require(std::ranges::count_if(tasks.daily, counts) >= star.target, Result::NotEarned);
    // The shift binds tighter than the &, so this tests a single bit. With starAwards at 5, index
    // 2 tests the value 4 and is refused, while index 1 tests 2 and passes.
    require((tasks.starAwards & 1 << index) == 0, Result::AlreadyTaken);
    tasks.starAwards |= 1 << index;
    grant(context, assetsOf(star.award));
    context.reply().writeInt(tasks.starAwards);
}

void handOutDailyTasks(Context& context) {
    auto& tasks = context.state<Tasks>();
    tasks.starAwards = 0;
    tasks.daily.clear();
    for (const DailyTaskRow& row : context.tables().taskdaliy_config) {
        // Only the sid is given, so each task starts Open with no progress. What was Done but not
        // claimed is lost with the old list.
        tasks.daily.push_back({row.sid});
    }
    pushDailyTasks(context);
}

void hear(Context& context, const Deed& deed) {
    // The yield is the one deed that comes all the time, and no task asks for it.
    if (deed.kind != DeedKind::Yielded) {
        advanceDailyTask(context, dailyStepOf(deed));
        reviewMainTasks(context);
    }
}

void handOutFirstTasks(Context& context) {
    auto& main = context.state<Tasks>().main = tasksAfter(context, std::nullopt);
    // Brings FIRST_TASK to the front if it is there, while the others keep the order of the table.
    std::ranges::stable_partition(main, [](const Task& task) { return task.sid == FIRST_TASK; });
    handOutDailyTasks(context);
}

/// Each line of tasks is followed as far as the base has come, but a few awards still wait.
void developSample(Context& context) {
    // Counts down only for tasks that end a line, since the && below skips it otherwise. The first
    // two of those are kept, and from then on the count is 0 or less and keeps none.
    int waiting = 2;
    std::vector<Task> main;
    for (std::vector<Task> ahead = tasksAfter(context, std::nullopt); !ahead.empty(); ahead.erase(ahead.begin())) {
        const Task task = ahead.front();
        const std::vector<Task> next = tasksAfter(context, task.sid);
        // Done itself, but with a single follower that is still open: the furthest point this line
        // has reached.
        const bool endsLine = next.size() == 1 && next.front().state == TaskState::Open;
        if (task.state == TaskState::Open || (endsLine && waiting-- > 0)) {
            main.push_back(task);
        } else {
            // Treated as already claimed: the task is dropped and its followers join the queue to
            // be looked at in turn. A finished task without followers leaves nothing behind.
            ahead.insert(ahead.end(), next.begin(), next.end());
        }
    }
    context.state<Tasks>().main = main;
    // Needs the day's list to be dealt already, since a step for a task that is not in it has no
    // effect.
    for (const DailyStep step : {DailyStep{PRODUCE_MECHAS, 3}, {UPGRADE_BUILDING}, {WIN_BATTLES, 2}, {SPEED_UP}}) {
        advanceDailyTask(context, step);
    }
}

} // namespace

void addTaskRules(Rules& rules) {
    // CLAIM_MAIN and CLAIM_STAR are both 2, and only the port tells them apart.
    rules.on(Port::Task, CLAIM_MAIN, claimMainTask);
    rules.on(Port::DailyTask, CLAIM_DAILY, claimDailyTask);
    rules.on(Port::DailyTask, CLAIM_STAR, claimStarAward);
    rules.onDeed(hear);
    rules.onLogin(reviewMainTasks);
    rules.onNewDay(handOutDailyTasks);
    rules.onNewCommander(handOutFirstTasks);
    rules.onSample(developSample);
}

} // namespace ironshoal::server
