/*
 * Builds task records from the rows of three config tables, takes in their state from the server
 * and turns them into texts, icon paths and an award summary. A record is Open until bytesRead has
 * run. Main-line progress is not stored: it is worked out from the player's island at each call,
 * so it can move without a message.
 */
#include "app/data/task/taskInfo.h"

#include "app/config/GameTables.h"
#include "app/config/IconFolders.h"
#include "app/data/RecordList.h"
#include "app/data/award/localAward.h"
#include "app/data/building/BuildingBox.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "base/ByteBuffer.h"
#include "framework/Format.h"
#include "framework/Language.h"

namespace ironshoal {
namespace {

constexpr int TEXT_NOT_DONE = 2203;
constexpr int TEXT_DONE = 2204;
constexpr int TEXT_PROGRESS = 2306;
constexpr int TEXT_LEVEL_PROGRESS = 2321;
constexpr int TEXT_OUTPUT_PROGRESS = 2322;
constexpr int TEXT_MECHA_PROGRESS = 2323;

} // namespace

Ref<taskInfo> ConfigManager::getTask(int sid) {
    return recordOf<taskInfo>(gameTables().task_config.findOrLog(sid, "task is eroor sid:"));
}

Ref<taskInfo> ConfigManager::getTaskDaliy(int sid) {
    return recordOf<taskInfo>(gameTables().taskdaliy_config.findOrLog(sid, "getTaskDaliy is eroor sid:"));
}

Ref<taskInfo> ConfigManager::getTaskStarAward(int category) {
    return recordOf<taskInfo>(gameTables().taskStarAward_config.findOrLog(category, "TaskStarAward is eroor sid:"));
}

taskInfo::taskInfo(const MainTaskRow& row) : TaskRow(row), type(row.type) {}

// The row's type column means the category here. The member `type` stays ByServer, so an
// unfinished daily task has no value from getProgress, and getProgressStr falls back to the state
// in words.
taskInfo::taskInfo(const DailyTaskRow& row) : TaskRow(row), category(row.type) {}

// A star award's sid is its category as well. The columns not set here keep their defaults, so
// there is no name or icon to show.
taskInfo::taskInfo(const TaskStarAwardRow& row) : category(row.sid), target(row.target) {
    sid = row.sid;
    award = row.award;
}

void taskInfo::bytesRead(ByteBuffer& data, TaskList list) {
    const auto newState = static_cast<TaskState>(data.readUnsignedByte());
    // The read stands left of the && so that the byte is consumed for main-line tasks too. When it
    // is 0, an earlier condition is kept. For a daily task, the bytes 1 and 1 and then a short of
    // 7 give Done with the condition 7.
    if (data.readUnsignedByte() > 0 && list == TaskList::Daily) {
        condition = data.readUnsignedShort();
    }
    state = newState;
}

std::string taskInfo::getName() const {
    return display::trans(name, thousandsFormat(namevalue));
}

std::string taskInfo::getDesc() const {
    return display::trans(description, thousandsFormat(namevalue));
}

std::string taskInfo::getIcon() const {
    return iconPath(icon);
}

std::string taskInfo::getTaskState() const {
    return display::trans(state == TaskState::Done ? TEXT_DONE : TEXT_NOT_DONE);
}

std::optional<std::int64_t> taskInfo::getProgress() const {
    // A finished task shows its goal exactly. Without this, a building at level 7 would show 7 for
    // a goal of 5.
    if (state == TaskState::Done) {
        return namevalue;
    }
    auto& home = Player::getInstance().island();
    // Means something only for the two building types; for MechaCount the same column is a mecha's
    // sid.
    const auto kind = static_cast<BuildingKind>(targeid);
    switch (type) {
    case TaskType::BuildingLevel: return home.getBuildBox().getMaxSourceBuildLevel(kind);
    case TaskType::Output: return static_cast<std::int64_t>(home.getBuildBox().getSourceProduct(kind).totalProduct);
    case TaskType::MechaCount: return home.getMachaCountBySid(targeid);
    case TaskType::ByServer: break;
    }
    return std::nullopt;
}

std::string taskInfo::getProgressStr() const {
    const auto label = display::trans(TEXT_PROGRESS);
    // Call it only for the types that getProgress can measure, as the three cases below do; for
    // ByServer, value() could throw.
    const auto outOfGoal = [&](int text) {
        return label + display::trans(text, thousandsFormat(getProgress().value()), thousandsFormat(namevalue));
    };
    switch (type) {
    case TaskType::BuildingLevel: return outOfGoal(TEXT_LEVEL_PROGRESS);
    case TaskType::Output: return outOfGoal(TEXT_OUTPUT_PROGRESS);
    case TaskType::MechaCount: return outOfGoal(TEXT_MECHA_PROGRESS);
    case TaskType::ByServer: break;
    }
    // Everything past Open reads as done here, a rewarded daily task included.
    return label + display::trans(state == TaskState::Open ? TEXT_NOT_DONE : TEXT_DONE);
}

localAward taskInfo::getLoaclAward() const {
    localAward summary;
    summary.exp = award.exp;
    summary.power = award.power;
    summary.propids = award.props;
    summary.mechaIds = award.mecha;
    summary.gold = award.resources.coin;
    summary.metail = award.resources.metail;
    summary.oil = award.resources.oil;
    summary.ti = award.resources.ti;
    summary.ura = award.resources.ura;
    return summary;
}

} // namespace ironshoal
