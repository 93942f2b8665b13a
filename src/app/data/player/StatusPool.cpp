/*
 * Reads keys with their values, one at a time into a live pool or as a full set that replaces it.
 */
#include "app/data/player/StatusPool.h"

#include "app/data/EventType.h"
#include "base/ByteBuffer.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {

int StatusPool::get(int key) const {
    const auto entry = values_.find(key);
    return entry != values_.end() ? entry->second : 0;
}

int StatusPool::readOne(ByteBuffer& data) {
    const int key = data.readUnsignedShort();
    set(key, data.readInt());
    return key;
}

void StatusPool::readAll(ByteBuffer& data) {
    // Filled apart, so a read that throws keeps the old values, and keys missing from the new set
    // read 0.
    StatusPool read;
    for (int left = data.readUnsignedShort(); left > 0; --left) {
        read.readOne(data);
    }
    *this = std::move(read);
}

void StaticStatus::readStatus(ByteBuffer& data) {
    const StatusKey key{readOne(data)};
    sendEvent(COMMAND_PLAYER_STATUS_UPDATE, {key, getStatus(key)});
}

} // namespace ironshoal
