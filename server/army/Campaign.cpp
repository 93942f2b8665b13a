/*
 * Measures progress in a chapter by matching its rows in the battle table with the commander's
 * stored stars; a battle without stars is not won.
 */
#include "server/army/Campaign.h"

#include "app/config/GameTables.h"

namespace ironshoal::server {
namespace {

/// Battles are numbered in the order of their chapters.
auto battlesOf(const Context& context, int chapter) {
    // The search works by halving, so it needs the table sorted by chapter.
    return std::ranges::equal_range(context.tables().battle_config, chapter, {}, &BattleRow::cid);
}

} // namespace

int chapterStars(const Context& context, int chapter) {
    const Tally& won = context.peek<Campaign>().stars;
    int stars = 0;
    for (const BattleRow& battle : battlesOf(context, chapter)) {
        stars += numberIn(won, battle.sid);
    }
    return stars;
}

int battlesWon(const Context& context, int chapter) {
    const auto isWon = [&](const BattleRow& battle) {
        return numberIn(context.peek<Campaign>().stars, battle.sid) > 0;
    };
    return static_cast<int>(std::ranges::count_if(battlesOf(context, chapter), isWon));
}

bool isChapterCleared(const Context& context, int chapter) {
    // A chapter without battles counts as cleared, since both sides are 0.
    return battlesWon(context, chapter) == std::ssize(battlesOf(context, chapter));
}

} // namespace ironshoal::server
