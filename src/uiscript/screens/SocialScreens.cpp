/*
 * Registers the mail, chat and player windows by key.
 */
#include "uiscript/screens/Screens.h"

#include "command/windows/CombatWindows.h"
#include "framework/Registry.h"
#include "uiscript/window/chat/ChatWindow.h"
#include "uiscript/window/mail/MailWindows.h"
#include "uiscript/window/mail/mailFightReportWindow.h"
#include "uiscript/window/player/PlayerInfoWindow.h"

namespace ironshoal {

void registerSocialScreens(Registry& registry) {
    registry.addWindow<mailMainWindow>(windows::mailMainWindow);
    registry.addWindow<mailNormalContentWindow>(windows::mailNormalContentWindow);
    // The player card opens this one with the recipient's name as its argument, and ChatWindow
    // with the name as well; both keys have to stay bound for its mail and chat buttons to work.
    registry.addWindow<mailSendWindow>(windows::mailSendWindow);
    registry.addWindow<mailFightReportWindow>(windows::mailFightReportWindow);
    registry.addWindow<PvpMailWindow>(windows::PvpMailWindow);
    registry.addWindow<ChatWindow>(windows::ChatWindow);
    registry.addWindow<PlayerInfoWindow>(windows::PlayerInfoWindow);
}

} // namespace ironshoal
