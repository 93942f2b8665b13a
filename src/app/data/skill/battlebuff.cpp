/*
 * Turns campaign stars into bonuses and describes them. The stars earned in a row's campaign
 * decide the level reached, the level picks a value from the row, and getBuff returns that value
 * as a fraction. Levels count from 1, and 0 means that no threshold has been reached. The text
 * methods take a level from the caller, so they can also describe levels not yet reached.
 */
#include "app/data/skill/battlebuff.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "app/data/player/Player.h"
#include "app/data/player/battleContainer.h"
#include "framework/Format.h"
#include "framework/Language.h"

namespace ironshoal {
namespace {

constexpr int TEXT_CONDITION = 2328;
constexpr int TEXT_OUTPUT = 2330;
constexpr int TEXT_ATTRIBUTE = 2334;

/// The words that the value follows; nothing for an effect that no campaign gives.
std::optional<std::string> effectWords(EffectType type) {
    // The two helpers build words differently: output appends a common word to the resource's
    // name, while attribute inserts the name into a common text.
    const auto output = [](int resource) { return display::trans(resource) + display::trans(TEXT_OUTPUT); };
    const auto attribute = [](int name) { return display::trans(TEXT_ATTRIBUTE, display::trans(name)); };
    switch (type) {
    case ADD_MONEY: return output(1056);
    case ADD_METAL: return output(1086);
    case ADD_OIL: return output(1087);
    case ADD_TI: return output(1088);
    case ADD_URA: return output(1089);
    case REDUCE_HURT: return display::trans(2331);
    case ADD_HURT: return display::trans(2332);
    case ADD_SPEED: return display::trans(2333);
    case ADD_HITRATE: return attribute(2229);
    case ADD_DODGE: return attribute(2231);
    case ADD_ERUPT: return attribute(2230);
    case ADD_BLOCK: return attribute(2234);
    case ADD_LIFE: return attribute(2228);
    case ADD_ATTACK: return attribute(2072);
    case ADD_EXP: return display::trans(2335);
    case ADD_HARRY: return display::trans(2336);
    case ADD_BUILD: return display::trans(2337);
    default: return std::nullopt;
    }
}

// Level 1 is the first value. Level 0, or a level past the end, gives 0 instead of reading outside
// the list.
int atLevel(const std::vector<int>& values, int level) {
    return level >= 1 && level <= std::ssize(values) ? values[level - 1] : 0;
}

} // namespace

std::string battlebuff::getName() const {
    return display::trans(row.name);
}

int battlebuff::getQualifiedLevel() const {
    const int stars = Player::getInstance().battleContainer().getCampaignStar(row.campaignid);
    // The level is the number of thresholds that the stars reach, and meeting one exactly counts.
    // With thresholds 10, 20 and 30, 9 stars give level 0, 20 give 2 and 35 give 3. The search
    // needs starcount in rising order.
    return static_cast<int>(std::ranges::upper_bound(row.starcount, stars) - row.starcount.begin());
}

int battlebuff::getBuffbyLevel(int level) const {
    return atLevel(row.buffvalue, level);
}

std::string battlebuff::getConditionStr(int level) const {
    const std::string campaign = display::trans(gameTables().campaign_config.at(row.campaignid).name);
    return display::trans(TEXT_CONDITION, row.campaignid, campaign, atLevel(row.starcount, level));
}

std::string battlebuff::getBuffStr(int level) const {
    // An effect without words gives an empty text, even if the row has a value for it.
    const auto words = effectWords(row.bufftype);
    return words ? *words + NumberStyle::running().percent(getBuffbyLevel(level)) : "";
}

double battlebuffBox::getBuff(EffectType type) const {
    const auto& rows = gameTables().battlebuff_config;
    // Only the first row with this effect counts; later rows of the same type are not added.
    const auto row = std::ranges::find(rows, type, &BattleBuffRow::bufftype);
    if (row == rows.end()) {
        return 0;
    }
    const battlebuff bonus(*row);
    // With values 5, 10 and 15, level 2 gives 10 and so 0.10. Below the first threshold the level
    // is 0 and so is the bonus.
    return bonus.getBuffbyLevel(bonus.getQualifiedLevel()) * PERCENT;
}

} // namespace ironshoal
