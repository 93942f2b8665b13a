/*
 * Stores incoming messages in three lists of limited length and guards the sending of new ones.
 * Live messages and batches of history share `checkCache`, which filters and trims, and differ
 * only in their events. Sending is held back by `CHAT_DELAY`, which is set before the request goes
 * out.
 */
#include "app/data/chat/ChatCache.h"

#include "app/Presenter.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/chat/ChatConnects.h"
#include "app/data/EventType.h"
#include "app/data/RecordList.h"
#include "app/data/ServerTimer.h"
#include "app/data/friend/FriendBox.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {
namespace {

/// The pause from sending a message until its reply sets a longer one.
constexpr int PAUSE_AFTER_SENDING = 1;

constexpr int TEXT_TOO_SOON = 10049;

// The result is an index into `lists_`. Any channel other than alliance and private falls to the
// world's list.
std::size_t listOf(ChatChannel channel) {
    return channel == CHANNEL_ALLIANCE ? 1 : channel == CHANNEL_PRIVATE ? 2 : 0;
}

} // namespace

void ChatCache::reset() {
    lists_ = {};
}

bool ChatCache::checkCache(const Ref<ChatElement>& message) {
    if (Player::getInstance().friendbox().isInBlacks(message->getSourceID())) {
        return false;
    }
    Messages& list = lists_[listOf(message->getChannel())];
    list.push_back(message);
    // The 51st message pushes out the oldest, so a list never stays above `CHAT_CACHE_SIZE`.
    if (std::ssize(list) > CHAT_CACHE_SIZE) {
        list.pop_front();
    }
    return true;
}

void ChatCache::addCache(const Ref<ChatElement>& message) {
    if (!checkCache(message)) {
        return;
    }
    sendEvent(COMMAND_CHAT_UPDATE, message);
    // An open private page has marked it read by now.
    if (message->getChannel() == CHANNEL_PRIVATE && !message->isRead()) {
        sendEvent(COMMAND_PRIVATE_MESSAGE_REC);
    }
}

void ChatCache::cacheOffline(ByteBuffer& data) {
    Ref<ChatElement> last;
    for (const auto& message : readRecords<ChatElement>(data, data.readByte())) {
        if (checkCache(message)) {
            // Only stored messages count, so a dropped one at the end of the batch doesn't become
            // `last`.
            last = message;
        }
    }
    sendEvent(COMMAND_CHAT_RESET, last);
}

const ChatCache::Messages& ChatCache::getCache(ChatChannel channel) const {
    return lists_[listOf(channel)];
}

Ref<ChatElement> ChatCache::getLasetWorld() const {
    const Messages& world = getCache(CHANNEL_WORLD);
    return world.empty() ? nullptr : world.back();
}

void SEND_CHAT(Ref<ChatElement> message, Callback<void(const int&)> callback) {
    auto& cache = ChatCache::getInstance();
    const Timestamp now = ServerTimer::getInstance().time();
    // A message sent at 100 sets the delay to 101: another at 100 is refused with 1 left to wait,
    // and one at 101 passes.
    if (now < cache.CHAT_DELAY) {
        showToast(TEXT_TOO_SOON, cache.CHAT_DELAY - now);
        return;
    }
    // This check stands before the delay is set, so a refusal costs the player no pause.
    if (message->getChannel() == CHANNEL_ALLIANCE && !Player::getInstance().isTeam()) {
        sendEvent(COMMAND_CHAT_NEEDS_ALLIANCE);
        return;
    }
    // This changes the shared message itself, so the caller's reference then holds the cleaned
    // words.
    message->cleanForSending();
    cache.CHAT_DELAY = now + PAUSE_AFTER_SENDING;
    ConnectManager::connect<ChatSendConnect>(std::move(message), std::move(callback));
}

} // namespace ironshoal
