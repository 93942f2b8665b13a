/// The keys of the windows of mail, chat, the commander and alliances.
#pragma once

#include "base/Ref.h"
#include "framework/ScreenKey.h"

#include <optional>
#include <string>
#include <variant>

namespace ironshoal {

struct mailFightReportInfo;
struct mailInfo;
struct mailSendInfo;

/// An entry of any of the mailbox's lists.
using MailRecord = std::variant<Ref<mailInfo>, Ref<mailSendInfo>, Ref<mailFightReportInfo>>;

struct MailArguments {
    enum Tab { Letters = 1, Reports, Sent };

    std::optional<Tab> page;
};

struct MailContentArguments {
    MailRecord mail; ///< A letter received or sent, or a report that is only a fixed text.
};

struct MailReportArguments {
    Ref<mailFightReportInfo> report;
};

/// An empty text leaves its field as it is.
struct MailSendArguments {
    std::string recipient;
    std::string text;
};

struct ChatArguments {
    enum Tab { World = 1, Alliance, Private };

    std::optional<Tab> page;
    std::string name; ///< The partner of the private chat, or empty.
};

struct PlayerInfoArguments {
    enum Tab { Profile = 1, Skills, Society };
    enum SocietyList { Friends = 1, Blacklist };

    std::optional<Tab> page;
    std::optional<SocietyList> list;
};

struct HonorArguments {
    enum Tab { MilitaryRank = 1, Ranking };

    std::optional<Tab> page;
};

struct TeamJoinArguments {
    enum Tab { List = 1, Create };

    std::optional<Tab> page;
};

namespace windows {

inline constexpr WindowKey<MailArguments> mailMainWindow{"src.uiscript.window.mail.mailMainWindow"};
inline constexpr WindowKey<MailContentArguments> mailNormalContentWindow{
    "src.uiscript.window.mail.mailNormalContentWindow"};
inline constexpr WindowKey<MailReportArguments> mailFightReportWindow{"src.uiscript.window.mail.mailFightReportWindow"};
inline constexpr WindowKey<MailSendArguments> mailSendWindow{"src.uiscript.window.mail.mailSendWindow"};
inline constexpr WindowKey<ChatArguments> ChatWindow{"src.uiscript.window.chat.ChatWindow"};
inline constexpr WindowKey<PlayerInfoArguments> PlayerInfoWindow{"src.uiscript.window.player.PlayerInfoWindow"};
inline constexpr WindowKey<HonorArguments> HonorWindow{"src.uiscript.window.player.HonorWindow"};
inline constexpr WindowKey<> HonourShopWindow{"src.uiscript.window.prop.HonourShopWindow"};
inline constexpr WindowKey<TeamJoinArguments> teamJoinWindow{"src.uiscript.window.team.teamJoinWindow"};
inline constexpr WindowKey<> teamManageWindow{"src.uiscript.window.team.teamManageWindow"};
inline constexpr WindowKey<> teamScienceWindow{"src.uiscript.window.team.manager.teamScienceWindow"};
inline constexpr WindowKey<> TeamSignWindow{"src.uiscript.window.team.manager.TeamSignWindow"};
inline constexpr WindowKey<> TeamShopWindow{"src.uiscript.window.team.manager.TeamShopWindow"};

} // namespace windows
} // namespace ironshoal
