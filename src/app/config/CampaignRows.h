/// The rows of the player's fighting career: chapters, battles, universe copies, arena awards and military ranks.
#pragma once

#include "app/config/GameConstants.h"
#include "app/config/Reward.h"
#include "base/Color.h"
#include "base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace ironshoal {

struct CampaignRow {
    int sid = 0;
    int name = 0;
    Vec2 position;
};

/// One stack of an enemy formation.
struct EnemyStack {
    int sid = 0;
    int count = 0;
    /// 0 to 5; the first three are the front row.
    int slot = 0;
};

struct BattleRow {
    int sid = 0;
    /// The chapter.
    int cid = 0;
    /// The mecha whose head marks the battle on the chapter's map.
    int icon = 0;
    int story = 0;
    /// The enemy, and the experience for beating it. Only the server reads these two.
    std::vector<EnemyStack> armytroops;
    int exp = 0;
};

/// A bonus earned with the stars of one chapter.
struct BattleBuffRow {
    int sid = 0;
    int campaignid = 0;
    /// The stars needed for, and the percent added at, bonus levels 1 to 3.
    std::vector<int> starcount;
    EffectType bufftype{};
    std::vector<int> buffvalue;
    std::string icon;
    int name = 0;
};

struct UniverseCopyRow {
    int sid = 0;
    std::vector<EnemyStack> armytroops;
    /// The commander level needed.
    int limit = 0;
    std::string icon;
    int name = 0;
};

struct PvpAwardRow {
    int sid = 0;
    int rankstart = 0;
    /// Nothing for the last bracket, which has no end.
    std::optional<int> rankend;
    /// Items.
    std::vector<SidCount> award;
    Color color;
    /// A sprite frame, or empty.
    std::string icon;
    int name = 0;

    bool covers(int rank) const { return rankstart <= rank && rank <= rankend.value_or(rank); }
};

struct MilitaryRankRow {
    /// `level` + 1.
    int sid = 0;
    int level = 0;
    /// Percent.
    int attackAdd = 0;
    int bloodAdd = 0;
    int leadTroops = 0;
    int medal = 0;
    int defendGlory = 0;
    int playerlevel = 0;
    bool isMax = false;
    std::string icon;
    int name = 0;
};

} // namespace ironshoal
