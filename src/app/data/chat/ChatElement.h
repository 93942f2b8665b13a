/// One chat message, as it travels and as a line of markup with links to its sender and to a shared report.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ironshoal {

class ByteBuffer;

enum class ChatChannel { Notice = 1, World = 10, Alliance, Private };
inline constexpr ChatChannel CHANNEL_NOTICE = ChatChannel::Notice;
inline constexpr ChatChannel CHANNEL_WORLD = ChatChannel::World;
inline constexpr ChatChannel CHANNEL_ALLIANCE = ChatChannel::Alliance;
inline constexpr ChatChannel CHANNEL_PRIVATE = ChatChannel::Private;

/// What a tapped link of a chat line leads to: the player's card or, with a `reportId`, that player's report.
struct ChatLink {
    int playerId = 0;
    std::optional<int> reportId;

    bool operator==(const ChatLink&) const = default;
};

class ChatElement {
public:
    ChatElement() = default;
    /// A private message to be sent has its recipient as `name` and is `own`.
    explicit ChatElement(std::string text, ChatChannel channel = CHANNEL_WORLD, std::string name = {}, bool own = false,
                         std::optional<int> reportId = {});

    void bytesRead(ByteBuffer& data);
    void bytesWrite(ByteBuffer& data) const;

    ChatChannel getChannel() const { return channel_; }
    void setChannel(ChatChannel channel) { channel_ = channel; }
    /// The words as plain text.
    std::string getWorld() const;
    void setWorld(std::string text) { world_ = std::move(text); }
    /// Attaches one of the player's battle reports.
    void setAppendPackage(std::optional<int> reportId) { appendPackage_ = reportId; }
    /// Brings the words into the form in which they are sent: on one line, and with any tags spoilt.
    void cleanForSending();

    void hadRead() { isread_ = true; }
    bool isRead() const { return isread_; }

    /// The sender's id.
    int getSourceID() const;
    /// The sender's name; the recipient's, on the player's own private message.
    const std::string& getSourceName() const { return sourceName_; }
    /// Markup: the name, behind the arena champion's title if it is due.
    std::string getFormatName() const;
    /// Markup: the whole line. Whatever a player wrote in it is shown literally.
    std::string getFormatWorld() const;

    static std::optional<ChatLink> splitLinkEvent(std::string_view link);

private:
    std::string playerLink() const;
    std::string formatHead() const;
    std::string formatBody(const std::string& words) const;

    ChatChannel channel_ = CHANNEL_WORLD;
    std::string world_;
    std::string sourceName_;
    std::optional<int> sourceid_;
    int viplevel_ = 0;
    int pvprank_ = 0;
    std::optional<int> appendPackage_;
    bool own_ = false;
    bool isread_ = false;
};

} // namespace ironshoal
