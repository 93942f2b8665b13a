/*
 * Fills the rows for tasks, achievements, sign-in and online awards from their columns. Main-line
 * and daily tasks share `readTask` for their common part and then read their own columns, while
 * star awards reuse the same award reader as tasks. None of these readers touches `sid`.
 */
#include "app/config/TaskRows.h"

#include "app/config/RowReaders.h"
#include "base/Strings.h"

namespace ironshoal {
namespace {

TaskAward readTaskAward(const TableCell& cells) {
    TaskAward award{.exp = cells["exp"].integer(),
                    .power = cells["power"].integer(),
                    .props = readSidCounts(cells["props"]),
                    .mecha = readSidCounts(cells["mecha"]),
                    .resources = readAmounts(cells["resouce"], Resource::Metal)};
    // Coins have a column of their own. It is assigned after the list, so `money` alone decides
    // the amount, and a missing one means 0.
    award.resources.coin = readOptional(cells, "money").value_or(0);
    return award;
}

WindowJump readJump(const TableCell& cell) {
    const std::vector<int> numbers = cell.list<int>();
    // The empty case must be refused before `numbers[0]` is read. "12" gives code 12 without an
    // argument, and "12,3" gives code 12 with argument 3.
    if (numbers.empty() || numbers.size() > 2) {
        cell.fail("must hold a jump code and at most one argument");
    }
    return {numbers[0], numbers.size() == 2 ? std::optional(numbers[1]) : std::nullopt};
}

void readTask(const TableCell& cells, TaskRow& row) {
    row.targeid = cells["targeid"].integer();
    row.namevalue = cells["namevalue"].integer();
    row.targetype = cells["targetype"].integer();
    row.taskstar = cells["taskstar"].integer();
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
    row.description = cells["description"].textId();
    row.award = readTaskAward(cells);
    row.windowtype = readJump(cells["windowtype"]);
}

} // namespace

void read(const TableCell& cells, MainTaskRow& row) {
    readTask(cells, row);
    // The bounds are the enum's first and last values, 1 to 4; a type added after `MechaCount` is
    // refused until the upper bound here follows.
    row.type = cells["type"].choice(TaskType::ByServer, TaskType::MechaCount);
    row.after = readOptional(cells, "after");
}

void read(const TableCell& cells, DailyTaskRow& row) {
    readTask(cells, row);
    row.type = cells["type"].integer();
}

void read(const TableCell& cells, TaskStarAwardRow& row) {
    row.target = cells["target"].integer();
    row.award = readTaskAward(cells);
}

void read(const TableCell& cells, AchievementRow& row) {
    row.type = cells["type"].integer();
    row.reward = cells["reward"].list<int>();
    row.isbool = cells["isbool"].flag();
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
    row.target = cells["target"].list<std::int64_t>();
    row.namevalue = split(cells["namevalue"].text(), ",");
    // The three lists are parallel, with one index standing for one stage: a target of "10,50,100"
    // needs three rewards and three name values.
    if (row.reward.size() != row.target.size() || row.namevalue.size() != row.target.size()) {
        cells["target"].fail("must have as many stages as the rewards and the name values");
    }
}

void read(const TableCell& cells, DailySignRow& row) {
    row.day = cells["day"].integer();
    row.awards = readSidCounts(cells["awards"]);
}

void read(const TableCell& cells, OnlineAwardRow& row) {
    row.interval = cells["interval"].integer();
    // Triples that name their kind, unlike the pairs of the daily sign-in, since these awards may
    // mix items and mechas.
    row.award = readAwards(cells["award"]);
}

} // namespace ironshoal
