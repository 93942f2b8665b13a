/// The rows of what the player is asked to do and is given for it: tasks, achievements, sign-in and online awards.
#pragma once

#include "app/config/ResourceAmounts.h"
#include "app/config/Reward.h"

#include <optional>
#include <string>
#include <vector>

namespace ironshoal {

struct TaskAward {
    int exp = 0;
    /// Energy.
    int power = 0;
    std::vector<SidCount> props;
    std::vector<SidCount> mecha;
    /// The columns `money` and `resouce`.
    ResourceAmounts resources;
};

/// The column `windowtype`: where a task's go button leads.
struct WindowJump {
    int code = 0;
    std::optional<int> argument;
};

/// What main-line and daily tasks have in common.
struct TaskRow {
    int sid = 0;
    int targeid = 0;
    /// The goal, and the argument of the name text.
    int namevalue = 0;
    int targetype = 0;
    int taskstar = 0;
    TaskAward award;
    WindowJump windowtype;
    std::string icon;
    int name = 0;
    int description = 0;
};

/// How the client shows a main-line task's progress. `targeid` is a building kind for the second and third, and a
/// mecha for the last.
enum class TaskType { ByServer = 1, BuildingLevel, Output, MechaCount };

/// What the server compares with `namevalue` for a task of the type `ByServer`: its column `targetype`.
enum class TaskGoal {
    /// Battles won in the chapter that is the jump's argument.
    ChapterBattles = 1,
    CommanderLevel,
    Leadership,
    /// The sum of the levels of all skills, of all technologies and of all enhancement lines.
    SkillLevels,
    ResearchLevels,
    EnhanceLevels,
    MilitaryRank,
    WornEquipment,
    AllianceJoined,
};

struct MainTaskRow : TaskRow {
    TaskType type{};
    /// The task whose award must have been taken before this one is handed out; nothing for the first ones.
    std::optional<int> after;

    TaskGoal goal() const { return static_cast<TaskGoal>(targetype); }
};

struct DailyTaskRow : TaskRow {
    /// The daily-task kind, 1 to 4, which is also the sid of its star award.
    int type = 0;
};

struct TaskStarAwardRow {
    int sid = 0;
    /// How many daily tasks of the kind must have been rewarded.
    int target = 0;
    TaskAward award;
};

struct AchievementRow {
    int sid = 0;
    /// The tab, 1 to 3.
    int type = 0;
    /// For each stage: the goal, the diamonds, and the argument of the name text.
    std::vector<std::int64_t> target;
    std::vector<int> reward;
    std::vector<std::string> namevalue;
    /// Whether the progress starts again at 0 after each stage.
    bool isbool = false;
    std::string icon;
    int name = 0;
};

struct DailySignRow {
    int sid = 0;
    int day = 0;
    /// Items.
    std::vector<SidCount> awards;
};

struct OnlineAwardRow {
    int sid = 0;
    /// Seconds.
    int interval = 0;
    std::vector<Reward> award;
};

} // namespace ironshoal
