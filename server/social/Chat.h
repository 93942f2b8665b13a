/// Chat messages, and the latest of them that are kept for those who log in.
#pragma once

#include "server/core/Context.h"

namespace ironshoal::server {

enum class ChatChannel { Notice = 1, World = 10, Alliance = 11, Private = 12 };

struct ChatMessage {
    ChatChannel channel = ChatChannel::World;
    int senderId = 0;
    std::string senderName;
    std::string text;
    int vipLevel = 0;
    bool isArenaChampion = false;
    /// One of the sender's battle reports.
    std::optional<int> reportId;
    STORED_FIELDS(channel, senderId, senderName, text, vipLevel, isArenaChampion, reportId)
};

/// Stored under `WORLD` for the world's chat and under its id for an alliance's.
struct ChatLog {
    static constexpr auto KIND = "chat";
    /// Oldest first.
    std::vector<ChatMessage> messages;
    STORED_FIELDS(messages)

    void add(ChatMessage message);
};

/// What a commander says, under their name and badges.
ChatMessage messageFrom(const Context& sender, ChatChannel channel, std::string text);

void writeChatMessage(ByteBuffer& out, const ChatMessage& message);
void pushChatMessage(Context& receiver, const ChatMessage& message);

} // namespace ironshoal::server
