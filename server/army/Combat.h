/// The combat simulator: two sides go in, and the record of their fight comes out. It changes no commander's state.
///
/// The sides take turns, stack by stack in slot order, the left side first. A stack strikes with the attack of all its
/// standing mechas. Hit less dodge is added to the chance to hit, and critical less block to that of a critical hit.
#pragma once

#include "server/army/Strength.h"

namespace ironshoal {
struct EnemyStack;
}

namespace ironshoal::server {

/// A fight that nobody has won by then is lost by the left side.
inline constexpr int MAX_ROUNDS = 30;

struct Fighter {
    Stack stack;
    Strength strength;
    /// The mechas still standing when the fight is over.
    int standing = 0;
    STORED_FIELDS(stack, strength, standing)
};

struct Side {
    std::string name;
    std::string portrait;
    int level = 1;
    /// In slot order.
    std::vector<Fighter> fighters;
    /// The percent by which it deals more damage, and takes less.
    double fury = 0;
    double armour = 0;
    STORED_FIELDS(name, portrait, level, fighters, fury, armour)

    /// After the fight: the stacks that are left, and the fallen by mecha.
    Formation survivors() const;
    Tally losses() const;
};

enum class Blow { Hit = 2, Kill = 4, CriticalHit = 5, Miss = 6, CriticalKill = 9 };

struct Wound {
    int slot = 0;
    Blow blow = Blow::Miss;
    int damage = 0;
    STORED_FIELDS(slot, blow, damage)
};

struct Attack {
    bool byLeft = true;
    int slot = 0;
    std::vector<Wound> wounds;
    STORED_FIELDS(byLeft, slot, wounds)
};

enum class FightKind { Campaign = 1, March, Copy, Arena, Guide = 10 };

/// May be stored, for a replay.
struct Fight {
    FightKind kind = FightKind::March;
    /// The attacker, and the defender.
    Side left;
    Side right;
    std::vector<std::vector<Attack>> rounds;
    bool leftWon = false;
    STORED_FIELDS(kind, left, right, rounds, leftWon)
};

/// A person's stacks with every bonus and buff, or a rival's with none. For another's, pass `context.as(id)`.
Side sideOf(const Context& context, const Formation& formation);
/// A garrison or a campaign's enemy, with the plain values of the mecha table.
Side plainSide(const GameTables& tables, std::string name, int level, const Formation& formation);
Formation formationOf(const std::vector<EnemyStack>& enemy);

/// A side without stacks loses in no rounds.
Fight simulate(const GameTables& tables, Dice& dice, FightKind kind, Side left, Side right);

/// The form of a replay. A fight that the player is waiting for is written by `replyWithFight`.
void writeReplay(ByteBuffer& out, const Fight& fight);
/// The same without the closing award flag.
void writeCourse(ByteBuffer& out, const Fight& fight);

} // namespace ironshoal::server
