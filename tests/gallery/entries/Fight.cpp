#include "gallery/Gallery.h"

#include "app/connect/Port.h"
#include "support/StagedFight.h"

namespace ironshoal {
namespace {

using enum FightActionType;

enum class From { Left, Right };

/// By the slot that fires it in a staged fight.
enum Weapon { Gun = 1, Cannon, Laser, Missile, DoubleBeam };

/// Stages one attack, and stops so that the picture is taken `seconds` into it.
void attack(Driver& game, From from, Weapon weapon, double seconds) {
    // The first attack begins after a second, and the gallery lets this much pass after an entry.
    constexpr double LEAD = 1 - 0.35;
    const std::map<Weapon, std::vector<StagedFight::Blow>> blows{
        {Gun, {{1}, {2, Miss}, {3, CriticalHit, 2480}}},
        {Cannon, {{2, CriticalKill, 10000}}},
        {Laser, {{3}, {6}}},
        {Missile, {{1}, {2}, {3, Kill, 10000}, {4}, {5, Miss}, {6}}},
        {DoubleBeam, {{2}}},
    };
    StagedFight::Attack staged{weapon + (from == From::Right ? StagedFight::RIGHT : 0), blows.at(weapon)};
    for (auto& blow : staged.blows) {
        blow.target += from == From::Left ? StagedFight::RIGHT : 0;
    }
    game.login();
    StagedFight{.rounds = {{staged}}}.show(game);
    game.advance(LEAD + seconds);
}

/// Plays the fight to its end, and on until its result has come to rest.
void finish(Driver& game, const StagedFight& fight) {
    constexpr double LONGEST_FIGHT = 60;
    game.login();
    game.server().answer({Port::FIGHT_ENTER, 3}, {0, 0});
    fight.show(game);
    game.waitFor(fight.won ? "fighterVictoryView" : "fighterDefeatedView", LONGEST_FIGHT);
    game.advance(3);
}

/// The rounds of a victory: the enemy strikes first, then a salvo and two cannon shots beat every one of its stacks.
/// A damaging strike costs a quarter of the mechas, which the server rewards with two stars; a missed one, none.
std::vector<std::vector<StagedFight::Attack>> beatingEveryEnemy(bool damaging) {
    constexpr int KILL = 100 * 100;
    const StagedFight::Attack enemyStrikes =
        damaging ? StagedFight::Attack{StagedFight::RIGHT + Missile, {{2, Hit, 9000}, {3, CriticalHit, 6000}}}
                 : StagedFight::Attack{StagedFight::RIGHT + Cannon, {{2, Miss, 0}}};
    const StagedFight::Attack salvo{Missile, {{11, Kill, KILL}, {12, Kill, KILL}, {13, Kill, KILL}, {14, Kill, KILL}}};
    return {{enemyStrikes, salvo}, {{Cannon, {{15, CriticalKill, KILL}}}, {Gun, {{16, Kill, KILL}}}}};
}

} // namespace

#define ATTACK_SHOTS(name, weapon, seconds)                                                                            \
    SHOT(fightScene_##name##_left) {                                                                                   \
        attack(game, From::Left, weapon, seconds);                                                                     \
    }                                                                                                                  \
    SHOT(fightScene_##name##_right) {                                                                                  \
        attack(game, From::Right, weapon, seconds);                                                                    \
    }

ATTACK_SHOTS(gunFires, Gun, 0.2)
ATTACK_SHOTS(gunHits, Gun, 1.1)
ATTACK_SHOTS(cannonFires, Cannon, 0.15)
ATTACK_SHOTS(cannonHits, Cannon, 0.9)
ATTACK_SHOTS(laserFires, Laser, 0.25)
ATTACK_SHOTS(laserHits, Laser, 1.2)
ATTACK_SHOTS(doubleBeamFires, DoubleBeam, 0.25)
ATTACK_SHOTS(doubleBeamHits, DoubleBeam, 0.8)
ATTACK_SHOTS(missileFires, Missile, 0.25)
ATTACK_SHOTS(missileHits, Missile, 2.05)

SHOT(fightScene_late) {
    game.login();
    // A salvo names every fighter of the side it rains on, as the server's do, so the two it misses show it.
    const StagedFight::Attack salvo{4, {{11}, {13, Miss}, {15, Miss}}};
    StagedFight{.right = {10031, 0, 10011, 0, 10023}, .rounds = {{salvo}, {salvo}, {salvo}}}.show(game);
    game.advance(9.8);
}

SHOT(fighterVictoryView) {
    finish(game, {.rounds = beatingEveryEnemy(true),
                  .damaged = true,
                  .stars = 2,
                  .items = {{ITEM_COIN, 5200}, {ITEM_LEADER_MEDAL, 1}}});
}

SHOT(fighterVictoryView_noAward) {
    // A victory without a loss: three stars, and experience with no item.
    finish(game, {.rounds = beatingEveryEnemy(false), .stars = 3});
}

SHOT(fighterDefeatedView) {
    finish(game, {.won = false});
}

} // namespace ironshoal
