/*
 * Reads and writes the two status pools, with the type of the key choosing between permanent and
 * daily. Setting a value also pushes it, which keeps the client's copy in step.
 */
#include "server/player/Status.h"

#include "server/core/Tally.h"

namespace ironshoal::server {

int statusOf(const Context& context, StatusKey key) {
    return numberIn(context.peek<StatusPools>().permanent, key);
}

int statusOf(const Context& context, DailyKey key) {
    return numberIn(context.peek<StatusPools>().daily, key);
}

void setStatus(Context& context, StatusKey key, std::int64_t value) {
    // Stored as an int, so a value, be it a count or a time, has to fit in 32 bits.
    context.state<StatusPools>().permanent[key] = static_cast<int>(value);
    context.push(Push::Status).writeShort(key).writeInt(value);
}

void setStatus(Context& context, DailyKey key, std::int64_t value) {
    context.state<StatusPools>().daily[key] = static_cast<int>(value);
    context.push(Push::DailyStatus).writeShort(key).writeInt(value);
}

void writePool(ByteBuffer& out, const std::map<int, int>& pool) {
    writeLongList(out, pool, writeSidAndCount);
}

} // namespace ironshoal::server
