/// All the game's static data, read from "res/data" and checked once.
#pragma once

#include "app/config/ActivityRows.h"
#include "app/config/AllianceRows.h"
#include "app/config/ArmyRows.h"
#include "app/config/BuildingRows.h"
#include "app/config/CampaignRows.h"
#include "app/config/GuideRows.h"
#include "app/config/ItemRows.h"
#include "app/config/Table.h"
#include "app/config/TaskRows.h"
#include "base/Service.h"

namespace ironshoal {

class Resources;

/// Nothing changes after construction, so any thread may read the tables and keep pointers to their rows.
/// In every row `name`, `desc`, `description` and the like are text ids, 0 standing for no text.
class GameTables : public Service<GameTables> {
public:
    /// Throws a `TableError` for a table that is missing or malformed.
    explicit GameTables(const Resources& resources);
    ~GameTables();

    const Table<BuildingRow> building_config;
    const Table<ConsumeRow> consume_config;
    const CityPlan citybuild_config;
    const Table<IslandRow> island_config;
    const Table<TechnologyRow> technology_config;
    const Table<BuffRow> buff_config;
    const BuffGroups showbuff_config;
    const Table<FarmStrengthRow> farmStrength_config;

    const Table<MechaRow> mecha_config;
    const Table<MechaEnhanceRow> mechaEnhance_config;
    const Table<EquipRow> equip_config;
    const Table<SkillRow> skill_config;
    const Table<PropRow> prop_config;
    const Table<GoodsRow> goods_config;

    const Table<CampaignRow> campaign_config;
    const Table<BattleRow> battle_config;
    const Table<BattleBuffRow> battlebuff_config;
    const Table<UniverseCopyRow> universecopies_config;
    const Table<PvpAwardRow> pvpaward_config;
    const Table<MilitaryRankRow> militaryrank_config;

    const Table<MainTaskRow> task_config;
    const Table<DailyTaskRow> taskdaliy_config;
    const Table<TaskStarAwardRow> taskStarAward_config;
    const Table<AchievementRow> achievement_config;
    const Table<DailySignRow> dailysign_config;
    const Table<OnlineAwardRow> onlieaward_config;

    const Table<ActivityRow> activity_config;
    const Table<VipRow> vip_config;
    const Table<RechargeRow> recharge_config;

    const Table<TeamContributionRow> teamContribution_config;
    const Table<TeamScienceRow> teamScience_config;

    const Table<GuideRow> guide_config;
    const Table<FunguideRow> funguide_config;
};

inline const GameTables& gameTables() {
    return GameTables::getInstance();
}

} // namespace ironshoal
