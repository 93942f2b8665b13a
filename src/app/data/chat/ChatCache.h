/// The latest chat messages of each channel, and the one way to send one.
#pragma once

#include "app/data/chat/ChatElement.h"
#include "base/Callback.h"
#include "base/Clock.h"
#include "base/Ref.h"
#include "base/Service.h"

#include <array>
#include <deque>

namespace ironshoal {

/// The messages that each channel keeps.
inline constexpr int CHAT_CACHE_SIZE = 50;

class ChatCache : public Service<ChatCache> {
public:
    /// The oldest first.
    using Messages = std::deque<Ref<ChatElement>>;

    /// The server time before which no message may be sent.
    Timestamp CHAT_DELAY = 0;
    /// The name last entered on the private page, which outlives the window.
    std::string lastTarget;

    void reset();
    /// Stores a message unannounced, and says whether it did: a blacklisted sender's is dropped.
    bool checkCache(const Ref<ChatElement>& message);
    /// Stores a message and sends `COMMAND_CHAT_UPDATE`; for an unread private one also `COMMAND_PRIVATE_MESSAGE_REC`.
    void addCache(const Ref<ChatElement>& message);
    /// Stores a batch of history, then sends `COMMAND_CHAT_RESET` with the last message stored, or null.
    void cacheOffline(ByteBuffer& data);

    /// Notices stand among the world's messages.
    const Messages& getCache(ChatChannel channel) const;
    /// Null while there is none.
    Ref<ChatElement> getLasetWorld() const;

private:
    std::array<Messages, 3> lists_; ///< World, alliance and private.
};

/// Sends a message and calls back with the result code. There is no call back when it is too soon after the last one,
/// which a toast says, or for an alliance that the player does not have, which sends `COMMAND_CHAT_NEEDS_ALLIANCE`.
void SEND_CHAT(Ref<ChatElement> message, Callback<void(const int&)> callback = {});

} // namespace ironshoal
