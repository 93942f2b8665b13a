/*
 * Sends chat messages, fetches the logs of past chat, and turns an operator's typed line into a
 * command request. A reply to a sent message sets the next chat pause in `ChatCache`, and for
 * private messages also decides whether the message is stored. Both log requests feed the same
 * cache through one shared reader.
 */
#include "app/connect/chat/ChatConnects.h"

#include "app/Presenter.h"
#include "app/connect/ConnectManager.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/chat/ChatCache.h"
#include "base/ByteBuffer.h"
#include "base/Strings.h"
#include "framework/Flags.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {
namespace {

constexpr int PAUSE_AFTER_REPLY = 5;

constexpr int RESULT_NO_SUCH_PLAYER = 59;
constexpr int RESULT_PLAYER_OFFLINE = 76;

constexpr int TEXT_NO_SUCH_PLAYER = 10058;

constexpr std::string_view COMMAND_PREFIX = "gm:";

} // namespace

ChatSendConnect::ChatSendConnect(Ref<ChatElement> message)
    : Connect(Port::CHAT_SEND_PORT), message_(std::move(message)) {
    message_->bytesWrite(writeData());
}

int ChatSendConnect::readData(ByteBuffer& reply) {
    const int result = reply.readUnsignedShort();
    // The pause is set whatever the result, so a refused message delays the next one too: a reply
    // at time 1000 sets 1005.
    ChatCache::getInstance().CHAT_DELAY = ServerTimer::getInstance().time() + PAUSE_AFTER_REPLY;
    // The other channels' messages come back as pushes.
    if (message_->getChannel() == CHANNEL_PRIVATE) {
        settlePrivate(result);
    }
    return result;
}

// A private message enters the cache only once the server has accepted it. An offline recipient is
// announced as an event that carries the message; other failures do nothing here, but the caller
// still returns the result.
void ChatSendConnect::settlePrivate(int result) const {
    switch (result) {
    case RESULT_OK: ChatCache::getInstance().addCache(message_); break;
    case RESULT_NO_SUCH_PLAYER: showToast(TEXT_NO_SUCH_PLAYER, message_->getSourceName()); break;
    case RESULT_PLAYER_OFFLINE: sendEvent(COMMAND_CHAT_RECIPIENT_OFFLINE, message_); break;
    default: break;
    }
}

ChatHistoryConnect::ChatHistoryConnect(PlayerRequest type) : Connect(type, Wait::NotShowLoading) {}

// The result must be read first, as it precedes the messages that `cacheOffline` takes from the
// same buffer.
void ChatHistoryConnect::readData(ByteBuffer& reply) {
    if (reply.readUnsignedShort() == RESULT_OK) {
        ChatCache::getInstance().cacheOffline(reply);
    }
}

ChatCacheConnect::ChatCacheConnect() : ChatHistoryConnect(PlayerRequest::WORLD_CHAT_LOG) {}

AllianceChatCacheConnect::AllianceChatCacheConnect() : ChatHistoryConnect(PlayerRequest::ALLIANCE_CHAT_LOG) {}

// The command number becomes the type and so the first byte of the body; the cast keeps only its
// low eight bits.
GMToolConnect::GMToolConnect(std::int64_t command, std::span<const std::int64_t> arguments)
    : Connect(static_cast<OperatorCommand>(command)) {
    for (const auto argument : arguments) {
        writeData().writeInt(argument);
    }
}

bool GMToolConnect::isCommand(std::string_view input) {
    // `hasInstance` is tested first so that `getInstance` isn't called before the flags exist.
    return Flags::hasInstance() && Flags::getInstance().DEBUG_TAG && input.starts_with(COMMAND_PREFIX);
}

bool GMToolConnect::sendCommand(std::string_view input) {
    // The first number is the command and the rest are its arguments: 12, 3 and 4 send command 12
    // with 3 and 4. At least one argument is required, otherwise nothing is sent and the result is
    // false.
    const auto numbers = findnmb(input);
    if (numbers.size() < 2) {
        return false;
    }
    // The span points into the local `numbers`, which is enough because the constructor writes the
    // arguments into the body at once.
    ConnectManager::connect<GMToolConnect>(numbers.front(), std::span(numbers).subspan(1));
    return true;
}

} // namespace ironshoal
