/*
 * Adds up the diamonds that commanders buy in one tally shared by the whole world, and sorts it
 * whenever a ranking is needed. Recharge deeds raise the tally during the day. When the world's
 * day changes, the leaders get their buffs, and the tally is emptied and seeded with a few rivals.
 */
#include "server/buffs/ChargeRanking.h"

#include "app/config/GameConstants.h"
#include "server/Domains.h"
#include "server/buffs/Buffs.h"
#include "server/core/Rules.h"
#include "server/core/Tally.h"
#include "server/player/Directory.h"

namespace ironshoal::server {
namespace {

constexpr int PLACES = SPECIAL_ATTACK_BUFFS.size();
constexpr int HUNDREDTHS = 100;

struct Charges {
    static constexpr auto KIND = "charges";
    /// Today's diamonds, by commander.
    Tally bought;
    STORED_FIELDS(bought)
};

/// The commander and the diamonds, best first.
std::vector<std::pair<int, int>> standings(const Context& context) {
    const Tally& bought = context.store().read<Charges>().bought;
    std::vector<std::pair<int, int>> ranked(bought.begin(), bought.end());
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<int, int>::second);
    return ranked;
}

/// A few of the computer's commanders give the player something to beat.
void beginDay(Context& world) {
    constexpr int LOT = 50;
    // Seeded with the world, the ranking and the day, so the same day draws the same rivals.
    Dice dice{world.seed(), CHARGE_RANKING_SID, dayOf(world.now())};
    Tally& bought = world.store().edit<Charges>().bought;
    bought.clear();
    for (int place = 1; place <= PLACES; ++place) {
        const int rival = dice.between(1, RIVAL_COUNT);
        // A draw of 2 at place 3 gives 300. A rival drawn twice has both amounts added up under
        // one entry.
        bought[rival] += LOT * place * dice.between(1, 4);
    }
}

void closeDay(Context& world) {
    const auto ranked = standings(world);
    for (int place = 0; place < std::min<int>(PLACES, ranked.size()); ++place) {
        // A rival keeps its place, and the buff of that place goes to nobody.
        if (const int id = ranked[place].first; id >= FIRST_HUMAN_ID) {
            // The buffs are handed out from the back of the list: with three places, the winner
            // takes index 2.
            startBuff(world.as(id), SPECIAL_ATTACK_BUFFS[PLACES - 1 - place], DAY);
        }
    }
    // Clears the tally, so the standings had to be copied first.
    beginDay(world);
}

void countCharge(Context& context, const Deed& deed) {
    if (deed.kind == DeedKind::Recharged) {
        context.store().edit<Charges>().bought[context.id()] += static_cast<int>(deed.amount);
    }
}

} // namespace

void replyWithChargeRanking(Context& context) {
    const auto ranked = standings(context);
    const int shown = std::min<int>(PLACES, ranked.size());
    ByteBuffer& out = context.reply().writeByte(shown);
    for (int place = 0; place < shown; ++place) {
        const auto [id, diamonds] = ranked[place];
        out.writeBoolean(true).writeUTF(cardOf(context, id).name).writeInt(diamonds * HUNDREDTHS);
    }
    // Searched in the whole ranking, so the player's own place may lie beyond those shown; 0
    // stands for no entry.
    const auto own = std::ranges::find(ranked, context.id(), &std::pair<int, int>::first);
    const bool isRanked = own != ranked.end();
    out.writeInt(isRanked ? own->second * HUNDREDTHS : 0).writeShort(isRanked ? own - ranked.begin() + 1 : 0);
}

void addChargeRankingRules(Rules& rules) {
    rules.onNewWorld(beginDay);
    rules.onNewWorldDay(closeDay);
    rules.onDeed(countCharge);
}

} // namespace ironshoal::server
