/// Turns the rows of the data files into their structs. Each reader stands in the source of its row's header.
#pragma once

#include "app/config/GameTables.h"
#include "app/config/TableFile.h"

namespace ironshoal {

// `sid` is set before a reader is called.
void read(const Cell& cells, BuildingRow& row);
void read(const Cell& cells, ConsumeRow& row);
void read(const Cell& cells, IslandRow& row);
void read(const Cell& cells, TechnologyRow& row);
void read(const Cell& cells, BuffRow& row);
void read(const Cell& cells, FarmStrengthRow& row);
void read(const Cell& cells, MechaRow& row);
void read(const Cell& cells, MechaEnhanceRow& row);
void read(const Cell& cells, EquipRow& row);
void read(const Cell& cells, SkillRow& row);
void read(const Cell& cells, PropRow& row);
void read(const Cell& cells, GoodsRow& row);
void read(const Cell& cells, CampaignRow& row);
void read(const Cell& cells, BattleRow& row);
void read(const Cell& cells, BattleBuffRow& row);
void read(const Cell& cells, UniverseCopyRow& row);
void read(const Cell& cells, PvpAwardRow& row);
void read(const Cell& cells, MilitaryRankRow& row);
void read(const Cell& cells, MainTaskRow& row);
void read(const Cell& cells, DailyTaskRow& row);
void read(const Cell& cells, TaskStarAwardRow& row);
void read(const Cell& cells, AchievementRow& row);
void read(const Cell& cells, DailySignRow& row);
void read(const Cell& cells, OnlineAwardRow& row);
void read(const Cell& cells, ActivityRow& row);
void read(const Cell& cells, VipRow& row);
void read(const Cell& cells, RechargeRow& row);
void read(const Cell& cells, TeamContributionRow& row);
void read(const Cell& cells, TeamScienceRow& row);
void read(const Cell& cells, GuideRow& row);
void read(const Cell& cells, FunguideRow& row);

// The two tables that are records of named parts.
void read(const Cell& parts, CityPlan& plan);
void read(const Cell& parts, BuffGroups& groups);

// The kinds of column that several tables have.
std::optional<int> readOptional(const Cell& cells, std::string_view column);
EffectType readEffect(const Cell& cell);
std::vector<SidCount> readSidCounts(const Cell& cell);
/// One triple of an `AwardKind`, a sid and a count.
Reward readAward(const Cell& cell, int kind, int sid, int count);
std::vector<Reward> readAwards(const Cell& cell);
/// A list of amounts for the resources from `first` on; those that it leaves out are 0.
ResourceAmounts readAmounts(const Cell& cell, Resource first);

} // namespace ironshoal
