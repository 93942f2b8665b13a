/*
 * Works out what each source adds to one effect, by finding the table row for the effect and the
 * commander's level or stars for that row. The functions only read, and a source that does not
 * raise the effect gives 0. Units differ between them: two return fractions, the others percent or
 * levels.
 */
#include "server/player/Effects.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "server/alliance/Alliance.h"
#include "server/army/Campaign.h"
#include "server/buffs/Buffs.h"
#include "server/buildings/Research.h"
#include "server/player/Skills.h"

namespace ironshoal::server {
namespace {

/// The level of the one row that raises the effect.
int levelFor(const auto& table, const Tally& levels, EffectType effect) {
    // Stops at the first match, so a second row for the same effect would be ignored.
    for (const auto& row : table.rows()) {
        if (row.type == effect) {
            return numberIn(levels, row.sid);
        }
    }
    return 0;
}

} // namespace

double researchBonus(const Context& context, EffectType effect) {
    const int level = levelFor(context.tables().technology_config, context.peek<Research>().levels, effect);
    return level * TECHNOLOGY_BONUS_PER_LEVEL;
}

double campaignBonus(const Context& context, EffectType effect) {
    const auto& table = context.tables().battlebuff_config;
    const auto row = std::ranges::find(table, effect, &BattleBuffRow::bufftype);
    if (row == table.end()) {
        return 0;
    }
    const int stars = chapterStars(context, row->campaignid);
    // Counts the thresholds reached: 12 stars against 5, 10 and 15 make level 2, which reads
    // `buffvalue` at index 1. A value of 7 there becomes 0.07.
    const auto level = std::ranges::count_if(row->starcount, [&](int needed) { return needed <= stars; });
    return level > 0 ? row->buffvalue.at(level - 1) * 0.01 : 0;
}

int buffPercent(const Context& context, EffectType effect) {
    int sum = 0;
    // Several running buffs may share an effect, and their values add up.
    for (const auto& [sid, buff] : context.peek<Buffs>().running) {
        if (const BuffRow& row = context.tables().buff_config.at(sid); row.type == effect) {
            sum += row.value;
        }
    }
    return sum;
}

int skillLevel(const Context& context, EffectType effect) {
    return levelFor(context.tables().skill_config, context.peek<Skills>().levels, effect);
}

int scienceLevel(const Context& context, EffectType effect) {
    const Alliance* alliance = allianceOf(context);
    const auto& table = context.tables().teamScience_config;
    const auto row = std::ranges::find(table, effect, &TeamScienceRow::bufftype);
    return alliance && row != table.end() ? alliance->science(row->sid).level : 0;
}

} // namespace ironshoal::server
