/*
 * Reads one pushed chat message and adds it to the chat cache.
 */
#include "app/connect/push/TransifPorts.h"

#include "app/data/RecordList.h"
#include "app/data/chat/ChatCache.h"
#include "app/data/chat/ChatElement.h"

namespace ironshoal {

void ChatTransifPort(ByteBuffer& push) {
    ChatCache::getInstance().addCache(readRecord<ChatElement>(push));
}

} // namespace ironshoal
