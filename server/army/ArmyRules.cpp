/*
 * Answers the requests to repair mechas and to set the defence, and equips new and sample
 * commanders. Both repair requests gather a tally of what to mend and hand it to one shared
 * routine, which reads the payment from the request, moves the mechas home and charges the sum.
 */
#include "server/Domains.h"

#include "app/config/GameTables.h"
#include "server/army/Army.h"
#include "server/army/Campaign.h"
#include "server/core/Rules.h"
#include "server/player/Assets.h"

#include <cmath>

namespace ironshoal::server {
namespace {

enum Request { REPAIR_ALL = 1, REPAIR_KIND, SET_DEFENCE };
enum Payment { COIN = 1, DIAMONDS };

/// The price is rounded up once, after the sum, as the repair page shows it.
void repair(Context& context, const Tally& mechas) {
    const int payment = context.request().readUnsignedByte();
    require(payment == COIN || payment == DIAMONDS);
    require(sumOf(mechas) > 0, Result::NotFound);
    double sum = 0;
    for (const auto& [sid, count] : mechas) {
        const MechaRow& mecha = context.tables().mecha_config.at(sid);
        sum += count * (payment == COIN ? mecha.repairm : mecha.repairg);

        auto& army = context.state<Army>();
        // The whole entry can go because both callers pass the full damaged count of a kind.
        army.damaged.erase(sid);
        army.home[sid] += count;
        pushTroop(context, sid);
        context.announce({DeedKind::Repaired, sid, count});
    }
    // Kinds that come to 1.5 and 0.2 cost 2 together, where rounding each would make it 3.
    const auto price = static_cast<std::int64_t>(std::ceil(sum));
    pay(context, payment == COIN ? Assets{.resources = {.coin = price}} : Assets{.diamonds = price});
}

void repairAll(Context& context) {
    // The copy matters: the repair erases entries from the stored tally while it loops over this
    // one.
    repair(context, Tally(context.peek<Army>().damaged));
}

void repairKind(Context& context) {
    const int sid = context.request().readUnsignedShort();
    // The kind is read before the payment, which the repair reads itself. A kind with none damaged
    // gives a sum of 0 and is refused as not found.
    repair(context, {{sid, numberIn(context.peek<Army>().damaged, sid)}});
}

/// The plan may count on mechas that are out or damaged: they take their places when they are back.
void setDefence(Context& context) {
    const Formation plan = readFormation(context);
    Tally owned = allMechas(context);
    for (const auto& [sid, count] : context.peek<Army>().damaged) {
        owned[sid] += count;
    }
    require(isAmong(plan, owned), Result::NoMechas);
    context.state<Army>().defence = plan;
    pushDefence(context);
}

void musterRecruits(Context& context) {
    grant(context, {.mechas = {{10001, 20}}});
}

void developSample(Context& context) {
    constexpr int BATTLES_WON = 73;
    auto& army = context.state<Army>();
    army.home = {{10001, 120}, {10002, 340}, {10003, 260}, {10011, 90}, {10012, 310},
                 {10013, 45},  {10021, 60},  {10022, 280}, {10031, 75}, {10032, 220}};
    army.damaged = {{10002, 24}, {10012, 15}, {10022, 8}};
    // Kind 10003 fills two slots and needs 240 of the 260 at home.
    army.defence = {{10003, 120, 0}, {10002, 120, 1}, {10003, 120, 2},
                    {10012, 120, 3}, {10022, 120, 4}, {10032, 120, 5}};
    // The table must have at least this many rows, or the span would reach past its end.
    for (const BattleRow& battle : std::span(context.tables().battle_config.rows()).first(BATTLES_WON)) {
        // From the second chapter on, every sid divisible by 3 gets fewer stars: 9 gives 2 and 12
        // gives 1.
        const bool wasHard = battle.cid > 1 && battle.sid % 3 == 0;
        context.state<Campaign>().stars[battle.sid] = wasHard ? 1 + battle.sid % 2 : 3;
    }
}

} // namespace

void addArmyRules(Rules& rules) {
    rules.on(Port::Army, REPAIR_ALL, repairAll);
    rules.on(Port::Army, REPAIR_KIND, repairKind);
    rules.on(Port::Army, SET_DEFENCE, setDefence);
    rules.onNewCommander(musterRecruits);
    rules.onSample(developSample);
}

} // namespace ironshoal::server
