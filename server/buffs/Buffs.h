/// Timed effects on a commander. They end by themselves, with a push.
#pragma once

#include "server/core/Context.h"

namespace ironshoal::server {

struct Buff {
    Timestamp start = 0;
    int duration = 0;
    /// For the monthly card.
    bool takenToday = false;
    STORED_FIELDS(start, duration, takenToday)

    Timestamp end() const { return start + duration; }
};

struct Buffs {
    static constexpr auto KIND = "buffs";
    /// By sid, which also serves as the running buff's id.
    std::map<int, Buff> running;
    STORED_FIELDS(running)
};

/// Starts the buff, or makes the running one last so much longer, and pushes it.
void startBuff(Context& context, int sid, int seconds);
/// Does nothing when it does not run.
void endBuff(Context& context, int sid);
bool hasBuff(const Context& context, int sid);

void writeBuffs(ByteBuffer& out, const Buffs& buffs);
void pushBuff(Context& context, int sid);

} // namespace ironshoal::server
