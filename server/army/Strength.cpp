/*
 * Rates mechas by one formula, either with the bare table values or with what the commander adds
 * to them. For a commander, strongestStacks cuts each mecha's count into stacks within the limit,
 * rates and sorts them, and keeps the best. Both the strongest formation and the fight value are
 * built from that list, so they agree. A given formation is rated stack by stack as it stands.
 */
#include "server/army/Strength.h"

#include "app/config/GameTables.h"
#include "server/equipment/Equipment.h"
#include "server/player/Effects.h"
#include "server/player/Profile.h"

namespace ironshoal::server {
namespace {

constexpr double PERCENT = 0.01;
constexpr double POWER_SCALE = 0.2;

// The count is squared under the root, so the value grows in step with it. Attack 100, life 400,
// coefficient 1, no points and 10 mechas give the root of 4,000,000, which is 2000. With 50
// points, the product under the root is 1.5 times as large.
double stackValue(const MechaRow& mecha, const Strength& strength, int count) {
    const double points = strength.hit + strength.dodge + strength.critical + strength.block + strength.criticalDamage +
                          strength.criticalResistance;
    return std::sqrt(strength.attack * mecha.coefficient * strength.life * (1 + points * PERCENT) * count * count);
}

struct RatedStack {
    Stack stack;
    double value = 0;
};

std::vector<RatedStack> strongestStacks(const Context& context, const Tally& mechas) {
    const int limit = stackLimit(context);
    std::vector<RatedStack> stacks;
    for (const auto& [sid, count] : mechas) {
        const MechaRow& mecha = context.tables().mecha_config.at(sid);
        const Strength strength = strengthOf(context, mecha);
        // With a limit of 100, 250 mechas become stacks of 100, 100 and 50. The cap keeps one
        // mecha from making more stacks than a formation has slots.
        for (int left = std::min(count, limit * FORMATION_SLOTS); left > 0; left -= limit) {
            const int size = std::min(left, limit);
            stacks.push_back({{sid, size}, stackValue(mecha, strength, size)});
        }
    }
    std::ranges::stable_sort(stacks, std::greater{}, &RatedStack::value);
    stacks.resize(std::min<std::size_t>(stacks.size(), FORMATION_SLOTS));
    return stacks;
}

} // namespace

Strength plainStrength(const MechaRow& mecha) {
    const auto real = [](int value) { return static_cast<double>(value); };
    // The order must be that of Strength's fields; the last two stay 0.
    return {real(mecha.attack), real(mecha.heart), real(mecha.precision),
            real(mecha.offset), real(mecha.crit),  real(mecha.tough)};
}

Strength strengthOf(const Context& context, const MechaRow& mecha) {
    const int series = mecha.attcaktype;
    // Research and campaign bonuses are fractions already, the others percent points: 0.1 and 0.05
    // with 5, 10 and 3 points make 0.33, which adds 66 to a table attack of 200.
    const auto share = [&](EffectType ofSeries, EffectType ofAll, int byRank) {
        return researchBonus(context, ofSeries) + campaignBonus(context, ofAll) +
               skillLevel(context, ofSeries) * PERCENT + wornBonus(context, series, ofAll) * PERCENT + byRank * PERCENT;
    };
    const auto points = [&](EffectType effect) {
        return skillLevel(context, effect) + campaignBonus(context, effect) + scienceLevel(context, effect) +
               wornBonus(context, series, effect);
    };
    // The rows are counted from one above the profile's rank: rank 0 reads row 1.
    const MilitaryRankRow& rank = context.tables().militaryrank_config.at(context.peek<Profile>().rank + 1);
    Strength strength = plainStrength(mecha);
    strength.attack += mecha.attack * share(seriesAttackEffect(series), ADD_ATTACK, rank.attackAdd) +
                       enhancementBonus(context, mecha, EnhanceType::Attack);
    strength.life += mecha.heart * share(seriesLifeEffect(series), ADD_LIFE, rank.bloodAdd) +
                     enhancementBonus(context, mecha, EnhanceType::Life);
    strength.hit += points(ADD_HITRATE);
    strength.dodge += points(ADD_DODGE);
    strength.critical += points(ADD_ERUPT);
    strength.block += points(ADD_BLOCK);
    strength.criticalDamage = wornBonus(context, series, ADD_CRITICAL_DAMAGE);
    strength.criticalResistance = wornBonus(context, series, ADD_REDUCE_CRITICAL_DAMAGE);
    return strength;
}

Formation strongestFormation(const Context& context, const Tally& mechas) {
    Formation formation;
    for (const auto& [stack, value] : strongestStacks(context, mechas)) {
        // The size before the push is the slot, so the strongest stack takes slot 0.
        formation.push_back({stack.sid, stack.count, static_cast<int>(formation.size())});
    }
    return formation;
}

int powerOf(const Context& context) {
    double sum = 0;
    for (const RatedStack& rated : strongestStacks(context, allMechas(context))) {
        sum += rated.value;
    }
    // Only the total is cut to a whole number, not each stack's value.
    return static_cast<int>(sum * POWER_SCALE);
}

int plainPower(const GameTables& tables, const Formation& formation) {
    double sum = 0;
    for (const Stack& stack : formation) {
        const MechaRow& mecha = tables.mecha_config.at(stack.sid);
        sum += stackValue(mecha, plainStrength(mecha), stack.count);
    }
    return static_cast<int>(sum * POWER_SCALE);
}

} // namespace ironshoal::server
