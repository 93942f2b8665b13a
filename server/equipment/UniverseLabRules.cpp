/*
 * Raises the enhancement lines of mechas and runs the simulated copy fights that award material
 * for them. A line rises one level at a time, for material, and may have to wait for other lines
 * of its type. A copy can be won once per record, and a shared cooldown follows each fight unless
 * diamonds end it. Two status values carry this between requests: a set of bits for the copies
 * won, and the time when the cooldown ends.
 */
#include "server/Domains.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "server/army/Spoils.h"
#include "server/buildings/Finishing.h"
#include "server/core/Calendar.h"
#include "server/core/Rules.h"
#include "server/equipment/Equipment.h"
#include "server/player/Profile.h"
#include "server/player/Status.h"

namespace ironshoal::server {
namespace {

constexpr int RAISE_LINE = 1;
constexpr int FIGHT_COPY = 2;
constexpr int END_COOLDOWN = 3;

constexpr int LAB_LEVEL = 9;
constexpr int COPY_COOLDOWN = 600;

// What a copy awards, times its number.
constexpr int COPY_MATERIAL = 5;
constexpr int COPY_CORES = 1;
constexpr int COPY_COIN = 1000;

// A line may have a limit for its present level: it cannot rise while a line of the same type, for
// the mecha level that the limit names, is below the needed level. Without such an entry nothing
// holds it back.
bool isHeldBack(const Context& context, const MechaEnhanceRow& line, int level) {
    const auto limit = std::ranges::find(line.limit, level, &EnhanceLimit::ownLevel);
    return limit != line.limit.end() &&
           std::ranges::any_of(context.tables().mechaEnhance_config, [&](const MechaEnhanceRow& other) {
               return other.type == line.type && other.macheLevel == limit->macheLevel &&
                      numberIn(context.peek<Enhancements>().levels, other.sid) < limit->neededLevel;
           });
}

void raiseLine(Context& context) {
    const auto& line = existing(context.tables().mechaEnhance_config.find(context.request().readUnsignedShort()));
    const int wanted = context.request().readUnsignedByte();
    const int level = numberIn(context.peek<Enhancements>().levels, line.sid);
    require(context.peek<Profile>().level >= LAB_LEVEL, Result::LevelTooLow);
    require(level < line.maxLevel, Result::TopLevel);
    // The request names the level it leads to, so sending it twice raises the line once: after a
    // rise from 3 to 4, asking for 4 again is refused.
    require(wanted == level + 1);
    require(!isHeldBack(context, line, level), Result::NotOpen);
    // The costs are indexed by the present level, so the first rise takes the first entry.
    context.bookedByClient([&] { pay(context, {.items = {{ITEM_ENHANCEMENT_MATERIAL, line.cost.at(level)}}}); });
    context.state<Enhancements>().levels[line.sid] = wanted;
    context.announce({DeedKind::EnhancedMechas, line.sid, wanted});
}

Timestamp cooldownLeft(const Context& context) {
    return std::max<Timestamp>(0, statusOf(context, DAILY_UNIVERSECOPY_DATE) - context.now());
}

Assets awardOfCopy(int number) {
    return {.resources = {.coin = COPY_COIN * number},
            .items = {{ITEM_ENHANCEMENT_MATERIAL, COPY_MATERIAL * number}, {ITEM_EQUIP_CORE, COPY_CORES * number}}};
}

/// A copy is only a simulation: the mechas of the fleets may take part, and none is lost.
void fightCopy(Context& context) {
    const auto& copies = context.tables().universecopies_config;
    const UniverseCopyRow& copy = existing(copies.find(context.request().readUnsignedShort()));
    const Formation formation = readFormation(context);
    // The row's place in the table, from 0, is the copy's bit in the record, so reordering the
    // rows would change which copies count as won.
    const auto index = static_cast<int>(&copy - copies.rows().data());
    const int passed = statusOf(context, DAILY_UNIVERSECOPY_RECORD);
    require(context.peek<Profile>().level >= copy.limit, Result::LevelTooLow);
    // A record of 5 has bits 0 and 2 set: the first and third copies are done, and the second is
    // open.
    require((passed >> index & 1) == 0, Result::AlreadyDone);
    require(cooldownLeft(context) <= CLOCK_SLACK, Result::NotYet);
    require(!formation.empty(), Result::BadFormation);
    require(isAmong(formation, allMechas(context)), Result::NoMechas);

    const Fight fight =
        simulate(context.tables(), context.dice(), FightKind::Copy, sideOf(context, formation),
                 plainSide(context.tables(), context.text(copy.name), copy.limit, formationOf(copy.armytroops)));
    replyWithFight(context, fight, {copy.sid, awardOfCopy(index + 1)});
    context.bookedByClient([&] {
        // A defeat leaves the record as it was, but the cooldown starts either way.
        setStatus(context, DAILY_UNIVERSECOPY_RECORD, fight.leftWon ? passed | 1 << index : passed);
        setStatus(context, DAILY_UNIVERSECOPY_DATE, context.now() + COPY_COOLDOWN);
    });
    context.reply()
        .writeInt(statusOf(context, DAILY_UNIVERSECOPY_RECORD))
        .writeInt(statusOf(context, DAILY_UNIVERSECOPY_DATE));
    if (fight.leftWon) {
        context.announce({DeedKind::WonCopy, copy.sid});
    }
}

void endCooldown(Context& context) {
    // The price follows the time that is left, so it has to be worked out before the end is set to
    // 0.
    pay(context, {.diamonds = speedUpPrice(cooldownLeft(context))});
    context.bookedByClient([&] { setStatus(context, DAILY_UNIVERSECOPY_DATE, 0); });
}

} // namespace

void addUniverseLabRules(Rules& rules) {
    rules.on(Port::Enhancement, RAISE_LINE, raiseLine);
    rules.on(Port::Campaign, FIGHT_COPY, fightCopy);
    rules.on(Port::Campaign, END_COOLDOWN, endCooldown);
}

} // namespace ironshoal::server
