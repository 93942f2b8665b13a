/*
 * Builds the two sides of a fight, plays it round by round and writes its course for the client.
 * Each camp holds the life of its stacks by slot and works by reference on a side inside the
 * fight, so the `standing` counts that it leaves there are what survivors and losses are read from
 * afterwards. All chance comes from the dice that the caller passes in, rolled in a fixed order,
 * so an equal seed and equal sides give an equal fight.
 */
#include "server/army/Combat.h"

#include "app/config/GameTables.h"
#include "server/alliance/Alliance.h"
#include "server/player/Directory.h"
#include "server/player/Effects.h"
#include "server/player/Profile.h"

#include <cmath>

namespace ironshoal::server {
namespace {

// Six slots make two rows of three: 0 to 2 in front, 3 to 5 behind.
constexpr int ROW_SIZE = FORMATION_SLOTS / 2;
// Turns percent points into a share.
constexpr double PERCENT = 0.01;

// In percent.
constexpr double BASE_HIT_CHANCE = 97;
constexpr double LEAST_HIT_CHANCE = 35;
constexpr double BASE_CRITICAL_CHANCE = 5;
constexpr double BASE_CRITICAL_BONUS = 50;
constexpr double LEAST_CRITICAL_BONUS = 10;
constexpr double MOST_ARMOUR = 75;
constexpr int DAMAGE_SPREAD = 5;

constexpr int FURY_SCIENCE = 2;
constexpr double FURY_PER_LEVEL = 1;
constexpr int ARMOUR_SCIENCE = 3;
constexpr double ARMOUR_PER_LEVEL = 0.5;

// The values are compared with the table's `attcaktype`, so their order matters.
enum Series { GUN = 1, CANNON, LASER, MISSILE };
enum class Reach { Stack, Row, Column, All };

// A gun above level 1 widens from one stack to a row. Cannons have no case of their own and hit a
// single stack, as does an unknown type.
Reach reachOf(const MechaRow& mecha) {
    switch (mecha.attcaktype) {
    case GUN: return mecha.level > 1 ? Reach::Row : Reach::Stack;
    case LASER: return Reach::Column;
    case MISSILE: return Reach::All;
    default: return Reach::Stack;
    }
}

int rowOf(int slot) {
    return slot / ROW_SIZE;
}

// Slot 4 is in row 1 and column 1, right behind slot 1.
int columnOf(int slot) {
    return slot % ROW_SIZE;
}

bool covers(Reach reach, int aim, int slot) {
    switch (reach) {
    case Reach::Stack: return slot == aim;
    case Reach::Row: return rowOf(slot) == rowOf(aim);
    case Reach::Column: return columnOf(slot) == columnOf(aim);
    case Reach::All: break;
    }
    return true;
}

/// Life is whole on the wire, and the client counts a stack's mechas from it.
int unitLife(const Fighter& fighter) {
    // The least of 1 also keeps the division in `hurt` from meeting a zero.
    return std::max(1, static_cast<int>(fighter.strength.life));
}

/// A side during the fight.
class Camp {
public:
    // Expects each slot to be used once, since life is kept by slot. Slots without a stack stay at
    // 0. The product is taken in 64 bits because life times count can outgrow an int.
    explicit Camp(Side& side) : side_(side) {
        for (Fighter& fighter : side.fighters) {
            fighter.standing = fighter.stack.count;
            life_.at(fighter.stack.slot) = std::int64_t{unitLife(fighter)} * fighter.stack.count;
        }
    }

    const Side& side() const { return side_; }
    // A side without stacks is beaten from the start.
    bool isBeaten() const { return std::ranges::max(life_) == 0; }

    /// The first stack that stands in `slot` or after it, or null.
    const Fighter* nextFrom(int slot) const {
        // The first match is the lowest slot only because plainSide sorts the fighters.
        const auto next = std::ranges::find_if(
            side_.fighters, [slot](const Fighter& fighter) { return fighter.stack.slot >= slot && fighter.standing; });
        return next != side_.fighters.end() ? &*next : nullptr;
    }

    /// The aim is the front row while any of it stands, and there the stack most nearly opposite.
    std::vector<Fighter*> targets(Reach reach, int fromSlot) {
        // At least one stack must stand, as the minimum of an empty list is undefined. The round
        // loop sees to that by stopping once a side is beaten.
        std::vector<Fighter*> found;
        for (Fighter& fighter : side_.fighters) {
            if (fighter.standing > 0) {
                found.push_back(&fighter);
            }
        }
        const auto distance = [fromSlot](const Fighter* fighter) {
            const int slot = fighter->stack.slot;
            // Pairs compare the row first, then the distance between columns. From slot 5, with 0,
            // 1 and 4 standing, the pairs are (0, 2), (0, 1) and (1, 1), so the aim is slot 1. On
            // a tie the lower slot wins, being first in the list.
            return std::pair(rowOf(slot), std::abs(columnOf(slot) - columnOf(fromSlot)));
        };
        const int aim = std::ranges::min(found, {}, distance)->stack.slot;
        std::erase_if(found, [&](const Fighter* fighter) { return !covers(reach, aim, fighter->stack.slot); });
        return found;
    }

    /// Gives the life that the stack really lost.
    int hurt(Fighter& fighter, double damage) {
        std::int64_t& life = life_.at(fighter.stack.slot);
        // A hit takes at least 1 life and no more than is left. The bounds hold only for a stack
        // that still stands, since a life of 0 would put the upper one below the lower.
        const auto lost = static_cast<int>(std::clamp(damage, 1.0, static_cast<double>(life)));
        life -= lost;
        // Rounds up, so a wounded mecha still stands: with 100 life each, 250 left means 3 and 200
        // means 2. The count reaches 0 exactly when the life does.
        fighter.standing = static_cast<int>((life + unitLife(fighter) - 1) / unitLife(fighter));
        return lost;
    }

private:
    Side& side_;
    std::array<std::int64_t, FORMATION_SLOTS> life_{};
};

class Battlefield {
public:
    // The camps refer to the sides within `fight`, which must therefore be filled beforehand and
    // stay in place while the battlefield is used.
    Battlefield(const GameTables& tables, Dice& dice, Fight& fight)
        : tables_(tables), dice_(dice), camps_{Camp(fight.left), Camp(fight.right)} {}

    bool isDecided() const { return std::ranges::any_of(camps_, &Camp::isBeaten); }
    // Running out of rounds with both sides standing is no victory for the left.
    bool hasLeftWon() const { return !camps_[LEFT].isBeaten() && camps_[RIGHT].isBeaten(); }

    // The sides alternate, left first, and each stack strikes at most once, in slot order. With
    // left stacks in 0 and 4 and right ones in 1, 2 and 3, the order is left 0, right 1, left 4,
    // right 2, right 3, if none falls. A stack felled before its turn does not strike.
    std::vector<Attack> playRound() {
        std::vector<Attack> attacks;
        std::array<int, 2> nextSlot{};
        for (int turn = 0; turn < 2 * FORMATION_SLOTS && !isDecided(); ++turn) {
            const int camp = turn % 2;
            if (const Fighter* striker = camps_[camp].nextFrom(nextSlot[camp])) {
                // Moving past the striker is what keeps it from striking again in this round.
                nextSlot[camp] = striker->stack.slot + 1;
                attacks.push_back(attack(camp, *striker));
            }
        }
        return attacks;
    }

private:
    enum { LEFT, RIGHT };

    Attack attack(int camp, const Fighter& striker) {
        Camp& enemy = camps_[1 - camp];
        // Counts the mechas standing now, so earlier wounds weaken the blow. An attack of 50 with
        // 100 standing, fury 10 and armour 20 gives 50 * 100 * 1.1 * 0.8 = 4400. Armour stops at
        // its cap, so at least a quarter gets through.
        const double force = striker.strength.attack * striker.standing * (1 + camps_[camp].side().fury * PERCENT) *
                             (1 - std::min(enemy.side().armour, MOST_ARMOUR) * PERCENT);
        Attack attack{.byLeft = camp == LEFT, .slot = striker.stack.slot};
        // Every target takes the full force; it is not shared out among them.
        for (Fighter* target : enemy.targets(reachOf(tables_.mecha_config.at(striker.stack.sid)), attack.slot)) {
            attack.wounds.push_back(strike(striker.strength, force, enemy, *target));
        }
        return attack;
    }

    // Rolls for the hit, then the critical, then the spread. Reordering them would change the
    // outcome for a given seed.
    Wound strike(const Strength& striker, double force, Camp& enemy, Fighter& target) {
        const Strength& defence = target.strength;
        // A hit bonus of 10 against a dodge of 90 leaves 17, which is raised to 35.
        if (!dice_.chance(std::max(BASE_HIT_CHANCE + striker.hit - defence.dodge, LEAST_HIT_CHANCE))) {
            return {target.stack.slot, Blow::Miss};
        }
        const bool isCritical = dice_.chance(BASE_CRITICAL_CHANCE + striker.critical - defence.block);
        if (isCritical) {
            const double bonus = BASE_CRITICAL_BONUS + striker.criticalDamage - defence.criticalResistance;
            // A bonus of 50 + 20 - 65 = 5 is raised to 10, so the force grows by a tenth. `force`
            // is this call's own copy, so a critical blow does not carry over to the next target.
            force *= 1 + std::max(bonus, LEAST_CRITICAL_BONUS) * PERCENT;
        }
        // A force of 4400 lands between 4180 and 4620. `hurt` also updates `standing`, so the test
        // for a kill must come after it.
        const int damage = enemy.hurt(target, force * (1 + dice_.between(-DAMAGE_SPREAD, DAMAGE_SPREAD) * PERCENT));
        if (target.standing == 0) {
            return {target.stack.slot, isCritical ? Blow::CriticalKill : Blow::Kill, damage};
        }
        return {target.stack.slot, isCritical ? Blow::CriticalHit : Blow::Hit, damage};
    }

    const GameTables& tables_;
    Dice& dice_;
    std::array<Camp, 2> camps_;
};

// Buffs to damage dealt and taken are not added here; they go into the side's fury and armour.
Strength withBuffs(const Context& context, Strength strength) {
    strength.hit += buffPercent(context, ADD_HITRATE);
    strength.dodge += buffPercent(context, ADD_DODGE);
    strength.critical += buffPercent(context, ADD_ERUPT);
    strength.block += buffPercent(context, ADD_BLOCK);
    return strength;
}

/// From 1, and unique over both sides.
int fighterId(bool isLeft, int slot) {
    // Left slots become 1 to 6 and right slots 7 to 12, so slot 2 on the right is 9.
    return (isLeft ? 0 : FORMATION_SLOTS) + slot + 1;
}

void writeFighter(ByteBuffer& out, const Fighter& fighter, bool isLeft) {
    const auto whole = [](double value) { return static_cast<int>(value); };
    const Strength& strength = fighter.strength;
    out.writeInt(fighterId(isLeft, fighter.stack.slot)).writeByte(0).writeShort(fighter.stack.sid);
    out.writeInt(unitLife(fighter)).writeInt(unitLife(fighter) * fighter.stack.count).writeInt(whole(strength.attack));
    for (const double points : {strength.hit, strength.dodge, strength.critical, strength.block}) {
        out.writeShort(whole(points));
    }
}

void writeFighters(ByteBuffer& out, const Side& side, bool isLeft) {
    out.writeByte(FORMATION_SLOTS);
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        // Every slot gets a byte that tells whether a stack follows, so an empty slot takes just
        // that byte.
        const auto fighter = std::ranges::find(side.fighters, slot, [](const Fighter& one) { return one.stack.slot; });
        out.writeByte(fighter != side.fighters.end());
        if (fighter != side.fighters.end()) {
            writeFighter(out, *fighter, isLeft);
        }
    }
}

void writeAttack(ByteBuffer& out, const Attack& attack) {
    constexpr int FIRES = 1;
    const auto writeAction = [&out](int fighter, int type, int lifeChange) {
        out.writeInt(fighter).writeByte(type).writeShort(0).writeInt(lifeChange);
    };
    // The striker's own action comes first and is counted with the wounds.
    out.writeByte(1 + std::ssize(attack.wounds));
    writeAction(fighterId(attack.byLeft, attack.slot), FIRES, 0);
    for (const Wound& wound : attack.wounds) {
        // Wounds belong to the other side, hence the flipped flag, and damage goes out as a
        // negative change of life.
        writeAction(fighterId(!attack.byLeft, wound.slot), static_cast<int>(wound.blow), -wound.damage);
    }
}

} // namespace

Formation Side::survivors() const {
    Formation left;
    for (const Fighter& fighter : fighters) {
        if (fighter.standing > 0) {
            left.push_back({fighter.stack.sid, fighter.standing, fighter.stack.slot});
        }
    }
    return left;
}

// Kinds without losses get no entry, so the tally is empty when nobody fell; the campaign relies
// on that.
Tally Side::losses() const {
    Tally fallen;
    for (const Fighter& fighter : fighters) {
        if (fighter.standing < fighter.stack.count) {
            fallen[fighter.stack.sid] += fighter.stack.count - fighter.standing;
        }
    }
    return fallen;
}

Side sideOf(const Context& context, const Formation& formation) {
    // A rival fights with the plain strengths of its mechas, without buffs or alliance sciences.
    if (const Rival* rival = findRival(context, context.id())) {
        Side side = plainSide(context.tables(), rival->name, rival->level, formation);
        side.portrait = rival->portrait;
        return side;
    }
    const auto& profile = context.peek<Profile>();
    Side side = plainSide(context.tables(), profile.name, profile.level, formation);
    side.portrait = profile.portrait;
    for (Fighter& fighter : side.fighters) {
        fighter.strength = withBuffs(context, strengthOf(context, context.tables().mecha_config.at(fighter.stack.sid)));
    }
    side.fury = buffPercent(context, ADD_HURT);
    side.armour = buffPercent(context, REDUCE_HURT);
    if (const Alliance* alliance = allianceOf(context)) {
        // Points simply add up: a buff of 20 and a science at level 10 make a fury of 30, while
        // ten levels of the armour science add 5.
        side.fury += alliance->science(FURY_SCIENCE).level * FURY_PER_LEVEL;
        side.armour += alliance->science(ARMOUR_SCIENCE).level * ARMOUR_PER_LEVEL;
    }
    return side;
}

Side plainSide(const GameTables& tables, std::string name, int level, const Formation& formation) {
    Side side{.name = std::move(name), .level = level};
    for (const Stack& stack : formation) {
        side.fighters.push_back({stack, plainStrength(tables.mecha_config.at(stack.sid)), stack.count});
    }
    // Both the order of strikes and the choice between equally near targets depend on this order.
    std::ranges::sort(side.fighters, {}, [](const Fighter& fighter) { return fighter.stack.slot; });
    return side;
}

Formation formationOf(const std::vector<EnemyStack>& enemy) {
    Formation formation;
    for (const auto& [sid, count, slot] : enemy) {
        formation.push_back({sid, count, slot});
    }
    return formation;
}

Fight simulate(const GameTables& tables, Dice& dice, FightKind kind, Side left, Side right) {
    Fight fight{.kind = kind, .left = std::move(left), .right = std::move(right)};
    Battlefield field(tables, dice, fight);
    // If a side is beaten from the start, no round is played.
    while (!field.isDecided() && std::ssize(fight.rounds) < MAX_ROUNDS) {
        fight.rounds.push_back(field.playRound());
    }
    fight.leftWon = field.hasLeftWon();
    return fight;
}

void writeCourse(ByteBuffer& out, const Fight& fight) {
    out.writeByte(static_cast<int>(fight.kind)).writeByte(MAX_ROUNDS).writeByte(fight.leftWon);
    for (const Side* side : {&fight.left, &fight.right}) {
        out.writeUTF(side->name).writeUTF(side->portrait).writeByte(side->level);
    }
    writeFighters(out, fight.left, true);
    writeFighters(out, fight.right, false);
    int number = 0;
    writeList(out, fight.rounds, [&number](ByteBuffer& out, const std::vector<Attack>& round) {
        // The number, from 1, goes out before the round's attacks.
        writeList(out.writeByte(++number), round, writeAttack);
    });
}

void writeReplay(ByteBuffer& out, const Fight& fight) {
    writeCourse(out, fight);
    out.writeByte(0);
}

} // namespace ironshoal::server
