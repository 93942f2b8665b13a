/*
 * Answers two kinds of failed chat message with a dialog that offers another way. The constructor
 * ties one handler to each event, and each handler shows a MUIAlter whose confirm callback opens a
 * window: the team window, or the mail window with the recipient's details.
 */
#include "command/ChatPrompts.h"

#include "app/data/EventType.h"
#include "app/data/chat/ChatElement.h"
#include "command/windows/SocialWindows.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/mComponent/MUIAlter.h"
#include "framework/xml/Literal.h"

namespace ironshoal {
namespace {

// Text ids; the second text goes through display::trans because it takes the recipient's name.
constexpr int TEXT_NO_ALLIANCE = 10047;
constexpr int TEXT_RECIPIENT_OFFLINE = 10059;

} // namespace

ChatPrompts::ChatPrompts() {
    addEvent(COMMAND_CHAT_NEEDS_ALLIANCE, handler(this, &ChatPrompts::offerAlliance));
    addEvent(COMMAND_CHAT_RECIPIENT_OFFLINE, handler(this, &ChatPrompts::offerLetter));
}

void ChatPrompts::offerAlliance() {
    MUIAlter::show({.info = TEXT_NO_ALLIANCE,
                    .flag = PopButtons::Confirm,
                    .confirtype = PopColor::Blue,
                    .mask = true,
                    .onConfirm = handler(this, [] { display::showWindow(windows::teamJoinWindow, {}); })});
}

void ChatPrompts::offerLetter(const Ref<ChatElement>& message) {
    const MailSendArguments letter{message->getSourceName(), message->getWorld()};
    // The confirm callback captures `letter` by copy, since it runs after this method has returned
    // and its locals are gone.
    MUIAlter::show({.info = display::trans(TEXT_RECIPIENT_OFFLINE, literal(letter.recipient)),
                    .flag = PopButtons::Both,
                    .confirtype = PopColor::Blue,
                    .onConfirm = handler(this, [letter] { display::showWindow(windows::mailSendWindow, letter); })});
}

} // namespace ironshoal
