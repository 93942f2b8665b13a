/*
 * Builds all the static tables in one go while `GameTables` is constructed. Each member is filled
 * from the JSON file that bears its name, either as a list of rows with a sid or as one record
 * that takes up the whole file. The generic loaders handle the file, the sid and the order of
 * rows, and leave the other columns to the `read` overload of the row or record type.
 */
#include "app/config/GameTables.h"

#include "app/config/RowReaders.h"

namespace ironshoal {
namespace {

// For example, "buff_config" becomes "res/data/buff_config.json".
std::string tablePath(const std::string& name) {
    return "res/data/" + name + ".json";
}

// Loads a file whose root is a list. A new row type needs a `sid` member, default values and a
// `read` overload.
template <class Row>
Table<Row> loadTable(const Resources& resources, const std::string& name) {
    const TableFile file(resources, tablePath(name));
    std::vector<Row> rows;
    for (const TableCell& cells : file.root().elements()) {
        // A fresh row for each element keeps the defaults in place for columns that `read` leaves
        // unset, so nothing carries over from the row before.
        Row row;
        row.sid = cells["sid"].integer();
        // Sids must rise strictly, which rules out duplicates as well as disorder: 1, 2, 2 fails
        // at the third row, while 1, 5, 9 passes, as gaps are allowed. The first row has nothing
        // to be compared with, and `back` must not be called on an empty vector.
        if (!rows.empty() && row.sid <= rows.back().sid) {
            cells["sid"].fail("must be greater than that of the row before");
        }
        read(cells, row);
        rows.push_back(std::move(row));
    }
    return Table<Row>(std::move(rows));
}

// Loads a file whose root is itself the one record, so there is no sid and no order to check.
template <class Record>
Record loadRecord(const Resources& resources, const std::string& name) {
    const TableFile file(resources, tablePath(name));
    Record record;
    read(file.root(), record);
    return record;
}

} // namespace

// Members are initialised in the order in which the class declares them, which this list follows.
// The first table that throws ends the construction, so a partly loaded object never comes into
// use. The strings are file names and must keep their spelling, as in "taskdaliy_config", even if
// a member is renamed.
GameTables::GameTables(const Resources& resources)
    : building_config(loadTable<BuildingRow>(resources, "building_config")),
      consume_config(loadTable<ConsumeRow>(resources, "consume_config")),
      citybuild_config(loadRecord<CityPlan>(resources, "citybuild_config")),
      island_config(loadTable<IslandRow>(resources, "island_config")),
      technology_config(loadTable<TechnologyRow>(resources, "technology_config")),
      buff_config(loadTable<BuffRow>(resources, "buff_config")),
      showbuff_config(loadRecord<BuffGroups>(resources, "showbuff_config")),
      farmStrength_config(loadTable<FarmStrengthRow>(resources, "farmStrength_config")),
      mecha_config(loadTable<MechaRow>(resources, "mecha_config")),
      mechaEnhance_config(loadTable<MechaEnhanceRow>(resources, "mechaEnhance_config")),
      equip_config(loadTable<EquipRow>(resources, "equip_config")),
      skill_config(loadTable<SkillRow>(resources, "skill_config")),
      prop_config(loadTable<PropRow>(resources, "prop_config")),
      goods_config(loadTable<GoodsRow>(resources, "goods_config")),
      campaign_config(loadTable<CampaignRow>(resources, "campaign_config")),
      battle_config(loadTable<BattleRow>(resources, "battle_config")),
      battlebuff_config(loadTable<BattleBuffRow>(resources, "battlebuff_config")),
      universecopies_config(loadTable<UniverseCopyRow>(resources, "universecopies_config")),
      pvpaward_config(loadTable<PvpAwardRow>(resources, "pvpaward_config")),
      militaryrank_config(loadTable<MilitaryRankRow>(resources, "militaryrank_config")),
      task_config(loadTable<MainTaskRow>(resources, "task_config")),
      taskdaliy_config(loadTable<DailyTaskRow>(resources, "taskdaliy_config")),
      taskStarAward_config(loadTable<TaskStarAwardRow>(resources, "taskStarAward_config")),
      achievement_config(loadTable<AchievementRow>(resources, "achievement_config")),
      dailysign_config(loadTable<DailySignRow>(resources, "dailysign_config")),
      onlieaward_config(loadTable<OnlineAwardRow>(resources, "onlieaward_config")),
      activity_config(loadTable<ActivityRow>(resources, "activity_config")),
      vip_config(loadTable<VipRow>(resources, "vip_config")),
      recharge_config(loadTable<RechargeRow>(resources, "recharge_config")),
      teamContribution_config(loadTable<TeamContributionRow>(resources, "teamContribution_config")),
      teamScience_config(loadTable<TeamScienceRow>(resources, "teamScience_config")),
      guide_config(loadTable<GuideRow>(resources, "guide_config")),
      funguide_config(loadTable<FunguideRow>(resources, "funguide_config")) {}

GameTables::~GameTables() = default;

} // namespace ironshoal
