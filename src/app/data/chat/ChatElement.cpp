/*
 * Turns a chat message from the wire into markup and prepares the player's own words for sending.
 * Percent signs travel as `WIRE_PERCENT`, put in by `cleanForSending` and taken out by `getWorld`.
 * For display the words and the name pass through `literal`, then go into a head and a body with
 * links, which `splitLinkEvent` turns back into ids. The link prefixes serve both directions, so
 * building and parsing must stay in step.
 */
#include "app/data/chat/ChatElement.h"

#include "app/config/GameTables.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "base/Strings.h"
#include "framework/Language.h"
#include "framework/xml/Literal.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace ironshoal {
namespace {

/// How a percent sign travels.
constexpr std::string_view WIRE_PERCENT = "#&1";
/// The characters without which nothing between angle brackets is a working tag.
constexpr std::string_view TAG_CHARACTERS = "=,/\\";

constexpr std::string_view PLAYER_LINK = "type:1::id:";
constexpr std::string_view REPORT_LINK = "type:2::id:";
constexpr std::string_view REPORT_MARK = "-packageid:";

constexpr int TEXT_WORLD_HEAD = 802;
constexpr int TEXT_WORLD_VIP_HEAD = 803;
constexpr int TEXT_ALLIANCE_HEAD = 806;
constexpr int TEXT_ALLIANCE_VIP_HEAD = 807;
constexpr int TEXT_PRIVATE_TO = 808;
constexpr int TEXT_PRIVATE_FROM = 809;
constexpr int TEXT_PRIVATE_BODY = 811;
constexpr int TEXT_REPORT_BODY = 812;
constexpr int TEXT_BODY = 814;
constexpr int TEXT_NOTICE = 815;
constexpr int TEXT_CHAMPION = 830;

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::format("{}", fmt::join(split(text, from), to));
}

std::string withoutLineFeeds(std::string text) {
    std::erase(text, '\n');
    return text;
}

// A number outside the range of int, such as 3000000000, gives nothing instead of being cut down
// to a wrong id.
std::optional<int> parseId(std::string_view text) {
    const auto number = parseInteger(text);
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

} // namespace

// `sourceid_` stays empty here, which `getSourceID` takes to mean the player.
ChatElement::ChatElement(std::string text, ChatChannel channel, std::string name, bool own, std::optional<int> reportId)
    : channel_(channel), world_(std::move(text)), sourceName_(std::move(name)), appendPackage_(reportId), own_(own) {}

void ChatElement::bytesRead(ByteBuffer& data) {
    channel_ = static_cast<ChatChannel>(data.readByte());
    sourceName_ = data.readUTF();
    sourceid_ = data.readInt();
    world_ = data.readUTF();
    viplevel_ = data.readByte();
    pvprank_ = data.readByte();
    appendPackage_ = data.readByte() == 1 ? std::optional(data.readInt()) : std::nullopt;
}

// The layout differs from the one `bytesRead` takes: the words come right after the channel, and
// the name goes only with a private message, where it is the recipient. Empty words are sent as
// one space.
void ChatElement::bytesWrite(ByteBuffer& data) const {
    data.writeByte(static_cast<int>(channel_)).writeUTF(world_.empty() ? " " : world_);
    data.writeBoolean(appendPackage_.has_value());
    if (appendPackage_) {
        data.writeInt(*appendPackage_);
    }
    if (channel_ == CHANNEL_PRIVATE) {
        data.writeUTF(sourceName_);
    }
}

std::string ChatElement::getWorld() const {
    return replaced(world_, WIRE_PERCENT, "%");
}

void ChatElement::cleanForSending() {
    world_ = withoutLineFeeds(replaced(world_, "%", WIRE_PERCENT));
    const auto open = world_.find('<');
    const auto close = world_.rfind('>');
    // Without an opening bracket `open` is `npos`, the largest value, so the comparison fails and
    // the words stay as they are.
    if (close != std::string::npos && open < close) {
        auto inside = world_.substr(open, close - open);
        // Everything from the first opening to the last closing bracket is stripped, plain words
        // included: 1<2, 3>2 becomes 1<2 3>2. `WIRE_PERCENT` has none of these characters and
        // survives.
        std::erase_if(inside, [](char character) { return TAG_CHARACTERS.find(character) != std::string_view::npos; });
        world_.replace(open, close - open, inside);
    }
}

int ChatElement::getSourceID() const {
    return sourceid_ ? *sourceid_ : Player::getInstance().id();
}

std::string ChatElement::getFormatName() const {
    return (pvprank_ == 1 ? display::trans(TEXT_CHAMPION) : "") + literal(withoutLineFeeds(sourceName_));
}

std::string ChatElement::getFormatWorld() const {
    // A line feed would let the sender start what looks like somebody else's line.
    const auto words = literal(withoutLineFeeds(getWorld()));
    // A notice has neither a head nor links to a sender.
    return channel_ == CHANNEL_NOTICE ? display::trans(TEXT_NOTICE, words) : formatHead() + formatBody(words);
}

std::string ChatElement::playerLink() const {
    return fmt::format("{}{}", PLAYER_LINK, getSourceID());
}

std::string ChatElement::formatHead() const {
    if (channel_ == CHANNEL_PRIVATE) {
        // The player's own message knows its recipient by name alone, so the name has no link.
        return own_ ? display::trans(TEXT_PRIVATE_TO, getFormatName())
                    : display::trans(TEXT_PRIVATE_FROM, playerLink(), getFormatName());
    }
    const bool inAlliance = channel_ == CHANNEL_ALLIANCE;
    // There are badges for the levels of the table only.
    const int badge = std::min(viplevel_, gameTables().vip_config.rows().back().viplevel);
    // Level 0 has no badge. A level above the table's last row takes that row's: if the table ends
    // at 10, level 12 shows vip_10.png. This relies on the highest level standing last.
    if (badge <= 0) {
        return display::trans(inAlliance ? TEXT_ALLIANCE_HEAD : TEXT_WORLD_HEAD, playerLink(), getFormatName());
    }
    return display::trans(inAlliance ? TEXT_ALLIANCE_VIP_HEAD : TEXT_WORLD_VIP_HEAD, playerLink(), getFormatName(),
                          fmt::format("vip_{}.png", badge));
}

std::string ChatElement::formatBody(const std::string& words) const {
    if (appendPackage_) {
        // Sender 7 with report 42 gives type:2::id:7-packageid:42.
        const auto link = fmt::format("{}{}{}{}", REPORT_LINK, getSourceID(), REPORT_MARK, *appendPackage_);
        return display::trans(TEXT_REPORT_BODY, link, words);
    }
    return display::trans(channel_ == CHANNEL_PRIVATE ? TEXT_PRIVATE_BODY : TEXT_BODY, playerLink(), words);
}

std::optional<ChatLink> ChatElement::splitLinkEvent(std::string_view link) {
    if (link.starts_with(PLAYER_LINK)) {
        if (const auto player = parseId(link.substr(PLAYER_LINK.size()))) {
            return ChatLink{*player, std::nullopt};
        }
    } else if (link.starts_with(REPORT_LINK)) {
        const auto ids = split(link.substr(REPORT_LINK.size()), REPORT_MARK);
        const auto player = parseId(ids.front());
        const auto report = parseId(ids.back());
        // Without the mark there is a single piece, which is both front and back, so type:2::id:7
        // would pass as player 7 with report 7 but for the check of the size.
        if (ids.size() == 2 && player && report) {
            return ChatLink{*player, report};
        }
    }
    return std::nullopt;
}

} // namespace ironshoal
