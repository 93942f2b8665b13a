/*
 * Keeps a commander's running buffs in one map, and pushes each start, extension and end made
 * here. An extension leaves the start alone and adds to the duration, so the end moves by itself.
 */
#include "server/buffs/Buffs.h"

#include "app/config/GameConstants.h"
#include "server/core/Calendar.h"

namespace ironshoal::server {
namespace {

/// Keeps the end within what the wire's times hold.
constexpr int MAX_DURATION = 1000 * DAY;

void writeBuff(ByteBuffer& out, const std::pair<const int, Buff>& entry) {
    const auto& [sid, buff] = entry;
    out.writeShort(sid).writeShort(sid).writeInt(buff.start).writeInt(buff.duration);
    if (sid == BUFF_VIP_MONTH) {
        out.writeBoolean(buff.takenToday);
    }
}

} // namespace

void startBuff(Context& context, int sid, int seconds) {
    Buff& buff = context.state<Buffs>().running.try_emplace(sid, Buff{context.now()}).first->second;
    // Subtracting from the limit keeps the sum from overflowing before it is checked.
    require(seconds <= MAX_DURATION - buff.duration);
    // A new buff counts up from 0; one of 3600 seconds given 1800 more lasts 5400 from its old
    // start.
    buff.duration += seconds;
    pushBuff(context, sid);
}

void endBuff(Context& context, int sid) {
    if (context.state<Buffs>().running.erase(sid) > 0) {
        context.push(Push::BuffEnded).writeShort(sid).writeShort(sid);
    }
}

// Looks only for the entry, so a buff past its end counts until it is removed.
bool hasBuff(const Context& context, int sid) {
    return context.peek<Buffs>().running.contains(sid);
}

void writeBuffs(ByteBuffer& out, const Buffs& buffs) {
    writeList(out, buffs.running, writeBuff);
}

// The buff must be running, or the lookup throws.
void pushBuff(Context& context, int sid) {
    writeBuff(context.push(Push::Buff), {sid, context.peek<Buffs>().running.at(sid)});
}

} // namespace ironshoal::server
