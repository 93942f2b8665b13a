#include "server/army/Campaign.h"

#include "app/config/GameTables.h"

namespace ironshoal::server {

int chapterStars(const Context& context, int chapter) {
    const Tally& won = context.peek<Campaign>().stars;
    // Battles are numbered in the order of their chapters.
    const auto battles = std::ranges::equal_range(context.tables().battle_config, chapter, {}, &BattleRow::cid);
    int stars = 0;
    for (const BattleRow& battle : battles) {
        stars += numberIn(won, battle.sid);
    }
    return stars;
}

} // namespace ironshoal::server
