/// Turns the rows of the data files into their structs. Each reader stands in the source of its row's header.
#pragma once

#include "app/config/GameTables.h"
#include "app/config/TableFile.h"

namespace ironshoal {

// `sid` is set before a reader is called.
void read(const TableCell& cells, BuildingRow& row);
void read(const TableCell& cells, ConsumeRow& row);
void read(const TableCell& cells, IslandRow& row);
void read(const TableCell& cells, TechnologyRow& row);
void read(const TableCell& cells, BuffRow& row);
void read(const TableCell& cells, FarmStrengthRow& row);
void read(const TableCell& cells, MechaRow& row);
void read(const TableCell& cells, MechaEnhanceRow& row);
void read(const TableCell& cells, EquipRow& row);
void read(const TableCell& cells, SkillRow& row);
void read(const TableCell& cells, PropRow& row);
void read(const TableCell& cells, GoodsRow& row);
void read(const TableCell& cells, CampaignRow& row);
void read(const TableCell& cells, BattleRow& row);
void read(const TableCell& cells, BattleBuffRow& row);
void read(const TableCell& cells, UniverseCopyRow& row);
void read(const TableCell& cells, PvpAwardRow& row);
void read(const TableCell& cells, MilitaryRankRow& row);
void read(const TableCell& cells, MainTaskRow& row);
void read(const TableCell& cells, DailyTaskRow& row);
void read(const TableCell& cells, TaskStarAwardRow& row);
void read(const TableCell& cells, AchievementRow& row);
void read(const TableCell& cells, DailySignRow& row);
void read(const TableCell& cells, OnlineAwardRow& row);
void read(const TableCell& cells, ActivityRow& row);
void read(const TableCell& cells, VipRow& row);
void read(const TableCell& cells, RechargeRow& row);
void read(const TableCell& cells, TeamContributionRow& row);
void read(const TableCell& cells, TeamScienceRow& row);
void read(const TableCell& cells, GuideRow& row);
void read(const TableCell& cells, FunguideRow& row);

// The two tables that are records of named parts.
void read(const TableCell& parts, CityPlan& plan);
void read(const TableCell& parts, BuffGroups& groups);

// The kinds of column that several tables have.
std::optional<int> readOptional(const TableCell& cells, std::string_view column);
EffectType readEffect(const TableCell& cell);
std::vector<SidCount> readSidCounts(const TableCell& cell);
/// One triple of an `AwardKind`, a sid and a count.
Reward readAward(const TableCell& cell, int kind, int sid, int count);
std::vector<Reward> readAwards(const TableCell& cell);
/// A list of amounts for the resources from `first` on; those that it leaves out are 0.
ResourceAmounts readAmounts(const TableCell& cell, Resource first);

} // namespace ironshoal
