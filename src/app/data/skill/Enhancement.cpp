/*
 * Works out what a lab line costs, what it adds and what holds back its next level. The present
 * level drives all of this: it indexes the costs, selects the added value and picks the condition
 * that applies. Conditions refer to other lines, which are looked up through the player's
 * MechaEnhancementBox.
 */
#include "app/data/skill/Enhancement.h"

#include "app/config/IconFolders.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/skill/MechaEnhancementBox.h"
#include "framework/Language.h"

namespace ironshoal {
namespace {

constexpr int TEXT_LIMIT = 1314;

/// A mecha's sid is its series' base plus its mecha level.
constexpr std::array<int, SERIES_COUNT> SERIES_SID_BASES{10000, 10010, 10020, 10030};

// Mecha level 3 gives 10003, 10013, 10023 and 10033.
std::array<int, SERIES_COUNT> mechasOfLevel(int mechaLevel) {
    auto sids = SERIES_SID_BASES;
    for (int& sid : sids) {
        sid += mechaLevel;
    }
    return sids;
}

struct Requirement {
    Ref<Enhancement> line;
    int level;
};

// A condition applies only at exactly its ownLevel. With ownLevel 10, macheLevel 1 and neededLevel
// 20, a line at level 10 needs the line of the same type for mecha level 1 to be at 20; at level
// 11 this entry no longer matters. If that other line does not exist, there is no condition.
std::optional<Requirement> requirementOf(const Enhancement& unit) {
    const auto limit = std::ranges::find(unit.row.limit, unit.level, &EnhanceLimit::ownLevel);
    if (limit == unit.row.limit.end()) {
        return std::nullopt;
    }
    const auto line = Player::getInstance().mechaEnhancementBox().getEnhancement(unit.type, limit->macheLevel);
    return line ? std::optional(Requirement{line, limit->neededLevel}) : std::nullopt;
}

} // namespace

Enhancement::Enhancement(const MechaEnhanceRow& row)
    : row(row), sid(row.sid), type(row.type), mechasids(mechasOfLevel(row.macheLevel)) {}

std::string Enhancement::getName() const {
    return display::trans(row.name);
}

std::string Enhancement::getIcon() const {
    return universeLabIconPath(row.icon);
}

double Enhancement::getAddValue(int series) const {
    return row.valueAt(series, level);
}

std::optional<int> Enhancement::getCost() const {
    // The cost at index level pays for the step to level + 1: with costs 5 and 8, level 1 pays 8.
    // The size check covers a cost list shorter than maxLevel.
    return !isMaxLevel() && level < std::ssize(row.cost) ? std::optional(row.cost[level]) : std::nullopt;
}

bool Enhancement::getCanUplevel() const {
    const auto cost = getCost();
    // Conditions on other lines are not considered here; checkLimit answers that separately.
    return cost && *cost <= Player::getInstance().bundle().getPropCount(ITEM_ENHANCEMENT_MATERIAL);
}

bool Enhancement::checkLimit() const {
    const auto needed = requirementOf(*this);
    return needed && needed->line->level < needed->level;
}

std::string Enhancement::getLimitTips() const {
    const auto needed = requirementOf(*this);
    // The text is given even when the condition is already met, so it does not show by itself that
    // the level is barred.
    return needed ? display::trans(TEXT_LIMIT, needed->line->getName(), needed->level) : "";
}

} // namespace ironshoal
