/*
 * Stages the mail, chat and player-profile screens for the gallery. An entry brings the game to
 * one state and leaves it there; the picture is taken after its body has run, so the last tap or
 * wait decides what shows. Some windows open on a page chosen by their arguments, and some entries
 * go on by tapping, dragging or typing. The base battle entries share openReport, which hands the
 * window a report from the player's own mail.
 */
#include "app/data/mail/mailContainer.h"
#include "app/data/player/Player.h"
#include "command/windows/CombatWindows.h"
#include "command/windows/SocialWindows.h"
#include "gallery/Gallery.h"

namespace ironshoal {
namespace {

// The wordings stand in the order simplified Chinese, traditional Chinese, English, French. The
// wave at the end takes four bytes in UTF-8, so the chat is also drawn with a character outside
// the Basic Multilingual Plane.
constexpr gallery::Sample PRIVATE_MESSAGE{
    "你那边海上有什么消息吗？🌊",
    "你那邊海上有什麼消息嗎？🌊",
    "Any news from your side of the sea? 🌊",
    "Des nouvelles de ton côté de la mer ? 🌊",
};

constexpr gallery::Sample LETTER{
    "明天拂晓一起拿下那座钛矿岛怎么样？⚔️",
    "明天拂曉一起拿下那座鈦礦島怎麼樣？⚔️",
    "Shall we take the titanium island together at dawn? ⚔️",
    "On prend l'île de titane ensemble à l'aube ? ⚔️",
};

using gallery::open;

/// The sample base's newest report of a battle at a base.
void openReport(Driver& game) {
    game.login();
    const auto& reports = Player::getInstance().mailContainer().mailFightReportList;
    // The search stops at the first match, which is the newest report as long as the list runs
    // from new to old. The sample has to hold a base battle, since the result is dereferenced at
    // once.
    display::showWindow(windows::mailFightReportWindow,
                        {*std::ranges::find(reports, FightReportType::BaseBattle, &mailFightReportInfo::type)});
}

} // namespace

SHOT(mailMainWindow) {
    open(game, windows::mailMainWindow);
}

SHOT(mailMainWindow_reports) {
    open(game, windows::mailMainWindow, {MailArguments::Reports});
}

SHOT(mailMainWindow_empty) {
    open(game, windows::mailMainWindow, {MailArguments::Sent});
    game.tap("btn_delete");
    // The toast that says so fades from over the list.
    game.waitUntil([&] { return !game.has("ScrollScreenMsg"); });
}

SHOT(mailMainWindow_sent) {
    open(game, windows::mailMainWindow, {MailArguments::Sent});
}

SHOT(mailNormalContentWindow) {
    open(game, windows::mailMainWindow);
    game.tap("##617150");
}

SHOT(mailNormalContentWindow_personal) {
    open(game, windows::mailMainWindow);
    game.tap("##617152");
}

SHOT(mailSendWindow) {
    open(game, windows::mailSendWindow, {"Stormhawk", {}});
    game.type("content_textInput", gallery::worded(LETTER));
}

SHOT(mailFightReportWindow) {
    openReport(game);
}

SHOT(mailFightReportWindow_losses) {
    openReport(game);
    // The lower part of the report is reached in two strokes of 380, and the pause after them lets
    // the list come to rest.
    game.drag("listview_content", {0, 380});
    game.drag("listview_content", {0, 380});
    game.advance(1);
}

SHOT(mailFightReportWindow_share) {
    openReport(game);
    game.tap("btn_send");
}

SHOT(mailFightReportWindow_arena) {
    open(game, windows::PvpMailWindow);
    // The arena report is opened from its list, not handed over as openReport does.
    game.tap("mailMessageItem");
}

SHOT(PvpMailWindow) {
    open(game, windows::PvpMailWindow);
}

SHOT(ChatWindow) {
    open(game, windows::ChatWindow);
}

SHOT(ChatWindow_alliance) {
    open(game, windows::ChatWindow, {ChatArguments::Alliance, {}});
}

SHOT(ChatWindow_private) {
    open(game, windows::PlayerInfoWindow, {PlayerInfoArguments::Society, {}});
    game.tap("FriendComponent/btn_info");
    game.tap("btn_chat");
    game.type("message_textInput", gallery::worded(PRIVATE_MESSAGE));
    game.tap("btn_send");
    game.advance(6);
}

SHOT(PlayerInfoWindow) {
    open(game, windows::PlayerInfoWindow);
}

SHOT(PlayerInfoWindow_leadership) {
    open(game, windows::PlayerInfoWindow);
    game.tap("leadership_layout/btn_info");
}

SHOT(PlayerInfoWindow_skills) {
    open(game, windows::PlayerInfoWindow, {PlayerInfoArguments::Skills, {}});
}

SHOT(PlayerInfoWindow_skillPrices) {
    open(game, windows::PlayerInfoWindow, {PlayerInfoArguments::Skills, {}});
    // The number of level-ups is left to the sample's state: the loop ends once a price is on
    // screen.
    while (!game.has("label_price")) {
        game.tap("btn_levelup");
    }
    game.advance(5);
}

SHOT(PlayerInfoWindow_friends) {
    open(game, windows::PlayerInfoWindow, {PlayerInfoArguments::Society, {}});
}

SHOT(PlayerInfoWindow_blacklist) {
    open(game, windows::PlayerInfoWindow, {PlayerInfoArguments::Society, PlayerInfoArguments::Blacklist});
    game.tap("btn_delete");
}

} // namespace ironshoal
