/*
 * Plays campaign battles and the guide fight. A battle request is checked first, then paid for in
 * energy and simulated; the commander's losses are split into destroyed and damaged mechas before
 * the fight and its loot go into the reply. The guide fight uses fixed armies and touches no
 * stored state.
 */
#include "server/Domains.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "server/activities/Activities.h"
#include "server/army/Campaign.h"
#include "server/army/Spoils.h"
#include "server/core/Rules.h"
#include "server/player/Effects.h"
#include "server/player/Profile.h"

#include <cmath>

namespace ironshoal::server {
namespace {

constexpr int FIGHT_BATTLE = 1;
constexpr int GUIDE_FIGHT = 1;

constexpr int ENEMY_NAME = 612000;
constexpr int HOME_GUARD_NAME = 612001;

constexpr int BATTLE_ENERGY = 1;
/// The enemy's level rises evenly over the campaign, to this.
constexpr int LAST_ENEMY_LEVEL = 60;

/// The coin from the wrecks, as a share of what repairing them would cost.
constexpr double SALVAGE_SHARE = 0.1;
constexpr int LEAST_SALVAGE = 50;
constexpr double FIND_CHANCE = 30;
// The skill medal stands here twice and so takes two of the five places.
constexpr std::array FINDS{ITEM_SKILL_MEDAL, ITEM_SKILL_MEDAL, ITEM_LEADER_MEDAL, ITEM_LUCKY_COIN,
                           ITEM_ENHANCEMENT_MATERIAL};
/// The first victory in every so many battles earns a medal for certain.
constexpr int BATTLES_PER_MEDAL = 4;

// From 1, and right only while sids run without gaps: if the first is 101, then 104 is number 4.
int numberOf(const Context& context, const BattleRow& battle) {
    return battle.sid - context.tables().battle_config.rows().front().sid + 1;
}

bool isWon(const Context& context, int sid) {
    return context.peek<Campaign>().stars.contains(sid);
}

Side enemyOf(const Context& context, const BattleRow& battle) {
    const auto battles = static_cast<int>(context.tables().battle_config.rows().size());
    // Multiplying before the whole-number division keeps the steps: battle 60 of 120 gives 1 +
    // 3540 / 120 = 30, and the last gives 60. The level does not make the mechas stronger, as
    // plainSide only records it.
    const int level = 1 + (LAST_ENEMY_LEVEL - 1) * numberOf(context, battle) / battles;
    return plainSide(context.tables(), context.text(ENEMY_NAME), level, formationOf(battle.armytroops));
}

Assets lootOf(Context& context, const BattleRow& battle) {
    // Research gives a share, the other two give percent. Research of 0.1 with 20 and 10 percent
    // makes 0.4, so 200 experience become 280.
    const double bonus =
        researchBonus(context, ADD_EXP) + (buffPercent(context, ADD_EXP) + vipOf(context).battleexp) / 100.0;
    Assets loot{.resources = {.coin = LEAST_SALVAGE}, .experience = std::llround(battle.exp * (1 + bonus))};
    loot.experience *= campaignExperienceFactor(context);
    // Counts the enemy's full stacks, whatever the fight destroyed. Ten mechas with a repair price
    // of 40 add 40 coin to the least salvage.
    for (const EnemyStack& stack : battle.armytroops) {
        const int repair = context.tables().mecha_config.at(stack.sid).repairm;
        loot.resources.coin += std::llround(SALVAGE_SHARE * repair * stack.count);
    }
    // The certain medal takes the place of the random find, so a battle never yields both.
    if (!isWon(context, battle.sid) && numberOf(context, battle) % BATTLES_PER_MEDAL == 0) {
        loot.items.push_back({ITEM_LEADER_MEDAL, 1});
    } else if (context.dice().chance(FIND_CHANCE)) {
        loot.items.push_back({context.dice().pick(FINDS), 1});
    }
    return loot;
}

/// Below the VIP level that spares them, a share of each stack that fell is beyond repair.
Tally beyondRepair(const Context& context, const Tally& fallen) {
    constexpr double PERCENT = 100;
    Tally lost;
    for (const auto& [sid, count] : fallen) {
        // At 30 percent, 24 fallen give 7.2 and so 7 lost; at 10 percent, 5 fallen give 0.5, which
        // rounds up to 1.
        setNumber(lost, sid, static_cast<int>(std::lround(count * vipOf(context).battlefall / PERCENT)));
    }
    return lost;
}

void fightBattle(Context& context) {
    const BattleRow& battle = existing(context.tables().battle_config.find(context.request().readUnsignedShort()));
    const Formation formation = readFormation(context);
    // The first battle is open to everyone, and each later one needs the victory just before it.
    require(numberOf(context, battle) == 1 || isWon(context, battle.sid - 1), Result::NotOpen);
    // Reading a formation lets an empty one through, so it is refused here.
    require(!formation.empty(), Result::BadFormation);
    require(isAmong(formation, context.peek<Army>().home), Result::NoMechas);
    pay(context, {.energy = BATTLE_ENERGY});

    const Fight fight = simulate(context.tables(), context.dice(), FightKind::Campaign, sideOf(context, formation),
                                 enemyOf(context, battle));
    Tally damaged = fight.left.losses();
    // The loop runs over a tally of its own, so `damaged` may change inside it. What is paid away
    // here leaves `damaged`, or it would count twice: of 24 fallen with 7 lost, 17 remain to be
    // repaired.
    for (const auto& [sid, count] : beyondRepair(context, damaged)) {
        pay(context, {.mechas = {{sid, count}}});
        setNumber(damaged, sid, numberIn(damaged, sid) - count);
    }
    damageAtHome(context, damaged);
    // The loot is worked out before the reply is written, and whether the fight was won or lost.
    replyWithFight(context, fight, {battle.sid, lootOf(context, battle), !damaged.empty()});
    context.announce({DeedKind::FoughtBattle, battle.sid});
    context.announce({.kind = DeedKind::DestroyedMechas, .amount = sumOf(fight.right.losses())});
}

/// A short show of every kind of weapon, the same for everyone.
void showGuideFight(Context& context) {
    constexpr int LEVEL = 50;
    const Formation guard{{10005, 300, 0}, {10015, 300, 1}, {10025, 300, 2}, {10035, 420, 4}};
    const Formation raiders{{10004, 120, 0}, {10014, 110, 1}, {10024, 120, 2},
                            {10033, 240, 3}, {10034, 170, 4}, {10023, 240, 5}};
    const GameTables& tables = context.tables();
    // A fixed seed in place of the context's dice makes the rolls repeat. The seed is also the
    // request's number, so changing that number changes the fight.
    Dice dice{GUIDE_FIGHT};
    writeReplay(context.reply(),
                simulate(tables, dice, FightKind::Guide, plainSide(tables, context.text(HOME_GUARD_NAME), LEVEL, guard),
                         plainSide(tables, context.text(ENEMY_NAME), LEVEL, raiders)));
}

} // namespace

void addCampaignRules(Rules& rules) {
    rules.on(Port::Campaign, FIGHT_BATTLE, fightBattle);
    rules.on(Port::Fight, GUIDE_FIGHT, showGuideFight);
}

} // namespace ironshoal::server
