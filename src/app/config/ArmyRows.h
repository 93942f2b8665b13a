/// The rows that describe what the player fights with: mechas, their enhancement, equipment and commander skills.
#pragma once

#include "app/config/GameConstants.h"

#include <optional>
#include <string>
#include <vector>

namespace ironshoal {

struct MechaRow {
    int sid = 0;
    int level = 0;
    /// The series, 1 to `SERIES_COUNT`.
    int attcaktype = 0;
    int attack = 0;
    int heart = 0;
    /// Hit rate, dodge, critical hit and block, in percent points.
    int precision = 0;
    int offset = 0;
    int crit = 0;
    int tough = 0;
    /// The kind's weight in the fight value.
    int coefficient = 0;
    /// The two cost rows of the column `consumeSids`.
    int productConsumeSid = 0;
    std::optional<int> remakeConsumeSid;
    int load = 0;
    /// Coin, or diamonds, to repair one unit.
    int repairm = 0;
    double repairg = 0;
    int sort = 0;
    int sceneorder = 0;
    std::string picture;
    std::string animation;
    int name = 0;
    int desc = 0;
    int exp = 0;
    std::vector<int> attresist;
};

enum class EnhanceType { Attack, Life };

/// At `ownLevel` a line rises no further until the line of its type for `macheLevel` has reached `neededLevel`.
struct EnhanceLimit {
    int ownLevel = 0;
    int macheLevel = 0;
    int neededLevel = 0;
};

struct MechaEnhanceRow {
    int sid = 0;
    EnhanceType type{};
    int macheLevel = 0;
    int maxLevel = 0;
    int level = 0;
    /// `cost[L]` of `ITEM_ENHANCEMENT_MATERIAL` raise level L to L + 1.
    std::vector<int> cost;
    std::vector<EnhanceLimit> limit;
    std::array<std::vector<double>, SERIES_COUNT> value;
    std::string icon;
    int name = 0;

    /// What the line adds to a mecha of `series` at `lineLevel`; 0 where it has no entry.
    double valueAt(int series, int lineLevel) const;
};

struct EquipRow {
    int sid = 0;
    /// The slot, 0 to 39: ten for each series.
    int position = 0;
    EquipQuality quality{};
    EffectType attributeType{};
    double attributeValue = 0;
    double coefficient = 0;
    double addCoefficient = 0;
    double maxCoefficient = 0;
    EffectType addAttributeType{};
    double addAttributeValue = 0;
    /// Added at enhancement levels 1 to 5.
    std::vector<double> enhancementAdd;
    int enhancementLevel = 0;
    int level = 0;
    int exps = 0;
    std::string icon;
    int name = 0;
    int desc = 0;
    /// The growth text; the id after it serves at the top enhancement level.
    int gdesc = 0;
};

struct SkillRow {
    int sid = 0;
    EffectType type{};
    int level = 0;
    std::string icon;
    int name = 0;
    int desc = 0;
    int tipdesc = 0;
};

} // namespace ironshoal
