#include "server/Domains.h"

#include "server/core/Rules.h"
#include "server/social/Mail.h"

namespace ironshoal::server {
namespace {

enum MailRequest { LIST_MAIL = 1 };

constexpr int WELCOME_TITLE = 604000;
constexpr int WELCOME_BODY = 604001;

void listMail(Context& context) {
    writeMailbox(context.reply(), context.peek<Mailbox>());
}

void welcome(Context& context) {
    postLetter(context, {.title = context.text(WELCOME_TITLE),
                         .body = context.text(WELCOME_BODY),
                         .attachment = Assets{.resources = {.coin = 1000}, .items = {{ITEM_LUCKY_COIN, 1}}}});
}

} // namespace

void addMailRules(Rules& rules) {
    rules.on(Port::Mail, LIST_MAIL, listMail);
    rules.onNewCommander(welcome);
}

} // namespace ironshoal::server
