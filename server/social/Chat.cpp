/*
 * Makes, keeps and sends chat messages. A message copies the sender's name and badges when it is
 * made, so a kept line shows them as they were then. The same writer serves both the logs and the
 * pushes, which gives the client one layout to read.
 */
#include "server/social/Chat.h"

#include "server/arena/Arena.h"
#include "server/player/Directory.h"

namespace ironshoal::server {

void ChatLog::add(ChatMessage message) {
    constexpr std::size_t KEPT = 20;
    messages.push_back(std::move(message));
    // One message comes in per call, so dropping one is enough: the 21st pushes out the first.
    if (messages.size() > KEPT) {
        messages.erase(messages.begin());
    }
}

ChatMessage messageFrom(const Context& sender, ChatChannel channel, std::string text) {
    const Card card = cardOf(sender, sender.id());
    return {.channel = channel,
            .senderId = card.id,
            .senderName = card.name,
            .text = std::move(text),
            .vipLevel = card.vipLevel,
            .isArenaChampion = sender.store().read<Ladder>().rankOf(card.id) == 1};
}

void writeChatMessage(ByteBuffer& out, const ChatMessage& message) {
    out.writeByte(static_cast<int>(message.channel)).writeUTF(message.senderName).writeInt(message.senderId);
    out.writeUTF(message.text).writeByte(message.vipLevel).writeBoolean(message.isArenaChampion);
    // The flag tells the reader whether a report id follows.
    out.writeBoolean(message.reportId.has_value());
    if (message.reportId) {
        out.writeInt(*message.reportId);
    }
}

void pushChatMessage(Context& receiver, const ChatMessage& message) {
    writeChatMessage(receiver.push(Channel::Chat), message);
}

} // namespace ironshoal::server
