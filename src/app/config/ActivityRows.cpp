/*
 * Fills the rows for activities, VIP levels and diamond packs from the cells of their tables. For
 * an activity the class is read first, because it decides how the awards and appendinfo columns
 * are understood. Small readers then turn these lists of numbers into milestones, days, steps or
 * cuts. The sid of a row is not set here.
 */
#include "app/config/ActivityRows.h"

#include "app/config/RowReaders.h"
#include "base/Strings.h"

namespace ironshoal {
namespace {

constexpr std::string_view CLASS_FOLDER = "src.app.data.activity.";

// The names must match the table letter for letter, including the spelling Acitivity. A new class
// needs an entry here, and one in readSettings if it has settings of its own.
constexpr std::pair<std::string_view, ActivityClass> CLASSES[]{
    {"Activity", ActivityClass::Activity},
    {"GrowActivity", ActivityClass::GrowActivity},
    {"AccumulatedRechargeActivity", ActivityClass::AccumulatedRechargeActivity},
    {"FirstChargeActivity", ActivityClass::FirstChargeActivity},
    {"DailySignActivity", ActivityClass::DailySignActivity},
    {"BattleActivity", ActivityClass::BattleActivity},
    {"DiscountsActivity", ActivityClass::DiscountsActivity},
    {"GeneralSignAcitivity", ActivityClass::GeneralSignAcitivity},
    {"VipSignAcitivity", ActivityClass::VipSignAcitivity},
    {"DailyChargeActivity", ActivityClass::DailyChargeActivity},
    {"DiamondLuckyActivity", ActivityClass::DiamondLuckyActivity},
    {"MapPropActivity", ActivityClass::MapPropActivity},
    {"AdvanceActivity", ActivityClass::AdvanceActivity},
    {"AllianceDonateActivity", ActivityClass::AllianceDonateActivity},
    {"FarmActivity", ActivityClass::FarmActivity},
};

/// A discount is written in tenths of the price.
constexpr double FULL_PRICE = 10;

/// The sign-in days number their awards in a way of their own: this is an item, anything else a mecha.
constexpr int SIGN_AWARD_ITEM = 1;

// Compares the whole path, so a name without the folder, such as FarmActivity alone, is rejected.
ActivityClass readClass(const TableCell& cell) {
    for (const auto& [name, activityClass] : CLASSES) {
        if (cell.text() == std::string(CLASS_FOLDER).append(name)) {
            return activityClass;
        }
    }
    cell.fail("names no activity class");
}

// Each pair is a threshold and its diamonds: 10 and 200 give 200 diamonds at 10. The order of the
// table is kept.
std::vector<Milestone> readMilestones(const TableCell& cell) {
    std::vector<Milestone> milestones;
    for (const auto& pair : cell.groups(2)) {
        milestones.push_back({pair[0], pair[1]});
    }
    return milestones;
}

void readPlanPrice(const TableCell& cell, ActivityRow& row) {
    const std::vector<int> numbers = cell.list<int>();
    // Checked before the two numbers are taken by position: the VIP level first, then the price.
    if (numbers.size() != 2) {
        cell.fail("must hold a VIP level and a price");
    }
    row.vipLevel = numbers[0];
    row.price = numbers[1];
}

std::vector<std::vector<Reward>> readDays(const TableCell& cell) {
    std::vector<std::vector<Reward>> days;
    for (const std::string& part : split(cell.text(), ";")) {
        // Each part between semicolons is one day, and its position is the day's index. The
        // reference holds for this pass only, as adding the next day may move the earlier ones.
        std::vector<Reward>& day = days.emplace_back();
        for (const auto& triple : cell.groups(3, part)) {
            // The numbers 1, 300, 2 become an item reward with 300 and 2; with 2 in front they
            // would become a mecha reward.
            day.push_back({triple[0] == SIGN_AWARD_ITEM ? RewardKind::Item : RewardKind::Mecha, triple[1], triple[2]});
        }
    }
    return days;
}

std::map<BuildingKind, std::vector<GatherStep>> readGatherSteps(const TableCell& cell) {
    std::map<BuildingKind, std::vector<GatherStep>> steps;
    for (const auto& [kind, list] : cell.numbered()) {
        for (const TableCell& step : list.elements()) {
            // Of each four numbers the first is the amount in millions and the other three
            // describe the award. A building kind without steps gets no entry in the map.
            for (const auto& numbers : step.groups(4)) {
                steps[static_cast<BuildingKind>(kind)].push_back(
                    {numbers[0], readAward(step, numbers[1], numbers[2], numbers[3])});
            }
        }
    }
    return steps;
}

std::map<EffectType, int> readTimeCuts(const TableCell& cell) {
    std::map<EffectType, int> cuts;
    for (const auto& pair : cell.groups(2)) {
        // If an effect is listed twice, the last percentage counts.
        cuts[static_cast<EffectType>(pair[0])] = pair[1];
    }
    return cuts;
}

// Relies on className being set already. Each class fills only its own fields, and the others keep
// their defaults, such as a factor of 1.
void readSettings(const TableCell& awards, const TableCell& appendinfo, ActivityRow& row) {
    using enum ActivityClass;
    switch (row.className) {
    case GrowActivity:
    case BattleActivity: row.milestones = readMilestones(awards); break;
    case FirstChargeActivity: row.gifts = readAwards(awards); break;
    case GeneralSignAcitivity:
    case VipSignAcitivity: row.days = readDays(awards); break;
    case FarmActivity: row.gatherSteps = readGatherSteps(awards); break;
    case DailySignActivity:
    case AllianceDonateActivity: row.factor = appendinfo.number(); break;
    // A 7 in the table becomes a factor of 0.7, unlike the two classes above, whose number is used
    // as it stands.
    case DiscountsActivity: row.factor = appendinfo.number() / FULL_PRICE; break;
    case AdvanceActivity: row.timeCuts = readTimeCuts(appendinfo); break;
    default: break;
    }
}

} // namespace

void read(const TableCell& cells, ActivityRow& row) {
    // The bounds are the first and the last ActivityService, so a service added at the end has to
    // replace the upper one.
    row.type = cells["type"].choice(NO_ACTIVITY_SERVICE, FIRST_CHARGE_ACTIVITY);
    row.className = readClass(cells["class"]);
    row.windowclass = cells["windowclass"].text();
    row.dynamicstatus = cells["dynamicstatus"].flag();
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
    readSettings(cells["awards"], cells["appendinfo"], row);
    // Goes by the type and not the class, because GrowActivity by itself only has milestones read.
    // The plan uses both columns: awards for the milestones and appendinfo for the level and
    // price.
    if (row.type == DIAMOND_GROW_ACTIVITY) {
        readPlanPrice(cells["appendinfo"], row);
    }
}

// Numbers are taken over as written, so percentages stay whole numbers and whoever uses them must
// divide by 100. The pve column is the limit that sending a fleet is checked against.
void read(const TableCell& cells, VipRow& row) {
    row.viplevel = cells["viplevel"].integer();
    row.diamond = cells["diamond"].integer();
    row.diamondup = cells["diamondup"].integer();
    row.technology = cells["technology"].integer();
    row.energy = cells["energy"].integer();
    row.buil = cells["buil"].integer();
    row.pve = cells["pve"].integer();
    row.pvp = cells["pvp"].integer();
    row.freetime = cells["freetime"].integer();
    row.battlefall = cells["battlefall"].integer();
    row.battleexp = cells["battleexp"].integer();
    row.machineSpeedup = cells["machineSpeedup"].integer();
    row.remouldMachineSpeedup = cells["remouldMachineSpeedup"].integer();
    row.technologySpeedup = cells["technologySpeedup"].integer();
    row.marchSpeedup = cells["marchSpeedup"].integer();
    row.leaderAppend = cells["leaderAppend"].integer();
    row.leaderup = cells["leaderup"].integer();
    row.alliancefree = cells["alliancefree"].flag();
}

void read(const TableCell& cells, RechargeRow& row) {
    row.gold = cells["gold"].integer();
    row.money = cells["money"].integer();
    // Both this and promote hold the id of a text, not the text itself.
    row.name = cells["name"].textId();
    row.promote = cells["promote"].textId();
}

} // namespace ironshoal
