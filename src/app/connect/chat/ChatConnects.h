/// The requests that send a chat message, load the history, and carry the debug mode's chat commands.
#pragma once

#include "app/connect/BaseConnect.h"
#include "base/Ref.h"

#include <span>
#include <string_view>

namespace ironshoal {

class ChatElement;

/// For `SEND_CHAT` only, which screens call instead. It shows no failure text.
class ChatSendConnect : public Connect<int> {
public:
    explicit ChatSendConnect(Ref<ChatElement> message);

private:
    int readData(ByteBuffer& reply) override;
    void settlePrivate(int result) const;

    Ref<ChatElement> message_;
};

/// The base of the two requests that put a channel's history into the chat cache. A failure shows nothing.
class ChatHistoryConnect : public Connect<> {
protected:
    explicit ChatHistoryConnect(PlayerRequest type);

private:
    void readData(ByteBuffer& reply) override;
};

struct ChatCacheConnect : ChatHistoryConnect {
    ChatCacheConnect();
};

struct AllianceChatCacheConnect : ChatHistoryConnect {
    AllianceChatCacheConnect();
};

/// A command of the debug mode, which the server obeys only for those with the right.
class GMToolConnect : public Connect<> {
public:
    GMToolConnect(std::int64_t command, std::span<const std::int64_t> arguments);

    /// Whether a chat input is such a command. Outside the debug mode, none is.
    static bool isCommand(std::string_view input);
    /// Sends the command with its arguments, and says whether it did: it takes at least one argument.
    static bool sendCommand(std::string_view input);

private:
    void readData(ByteBuffer&) override {}
};

} // namespace ironshoal
