#include "server/Domains.h"

#include "app/config/GameTables.h"
#include "server/army/Army.h"
#include "server/army/Campaign.h"
#include "server/core/Rules.h"
#include "server/player/Assets.h"

namespace ironshoal::server {
namespace {

void musterRecruits(Context& context) {
    grant(context, {.mechas = {{10001, 20}}});
}

void developSample(Context& context) {
    constexpr int BATTLES_WON = 73;
    auto& army = context.state<Army>();
    army.home = {{10001, 120}, {10002, 340}, {10003, 260}, {10011, 90}, {10012, 310},
                 {10013, 45},  {10021, 60},  {10022, 280}, {10031, 75}, {10032, 220}};
    army.damaged = {{10002, 24}, {10012, 15}, {10022, 8}};
    army.defence = {{10003, 120, 0}, {10002, 120, 1}, {10003, 120, 2},
                    {10012, 120, 3}, {10022, 120, 4}, {10032, 120, 5}};
    for (const BattleRow& battle : std::span(context.tables().battle_config.rows()).first(BATTLES_WON)) {
        const bool wasHard = battle.cid > 1 && battle.sid % 3 == 0;
        context.state<Campaign>().stars[battle.sid] = wasHard ? 1 + battle.sid % 2 : 3;
    }
}

} // namespace

void addArmyRules(Rules& rules) {
    rules.onNewCommander(musterRecruits);
    rules.onSample(developSample);
}

} // namespace ironshoal::server
