/*
 * Ends buffs by two routes: a timer set to the earliest end, and a client's report that one has
 * run out. Both go through endBuff, and a report that comes second finds nothing left to do.
 */
#include "server/Domains.h"

#include "server/buffs/Buffs.h"
#include "server/core/Rules.h"

namespace ironshoal::server {
namespace {

enum BuffRequest { REPORT_END = 1 };

Due nextEnd(const Context& context) {
    return earliestOf(context.peek<Buffs>().running, &Buff::end);
}

void endSpentBuffs(Context& context) {
    // Walks a copy, because endBuff erases from the map itself.
    for (const auto running = context.peek<Buffs>().running; const auto& [sid, buff] : running) {
        if (buff.end() <= context.now()) {
            endBuff(context, sid);
        }
    }
}

/// The timer has usually been first.
void hearOfEnd(Context& context) {
    const int sid = context.request().readUnsignedShort();
    if (hasBuff(context, sid)) {
        // Set before the check, so that a client reporting too early is sent the true times again.
        context.onRefusal([sid](Context& context) { pushBuff(context, sid); });
        require(context.peek<Buffs>().running.at(sid).end() <= context.now() + CLOCK_SLACK, Result::NotYet);
        endBuff(context, sid);
    }
}

void developSample(Context& context) {
    constexpr int HIT_RATE_BUFF = 1;
    constexpr int METAL_OUTPUT_BUFF = 9;
    startBuff(context, HIT_RATE_BUFF, 50 * MINUTE);
    startBuff(context, METAL_OUTPUT_BUFF, 7 * HOUR);
}

} // namespace

void addBuffRules(Rules& rules) {
    rules.on(Port::Buff, REPORT_END, hearOfEnd);
    rules.onTimer(nextEnd, endSpentBuffs);
    rules.onSample(developSample);
}

} // namespace ironshoal::server
