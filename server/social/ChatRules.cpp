/*
 * Takes what a commander says in the world, alliance or private channel and replies with the kept
 * logs of the first two. A message is built and checked once, then the channel decides its way:
 * world and alliance lines are logged and pushed to an audience, while private ones go to a single
 * receiver and into no log. A line may carry one of the sender's battle reports, which thereby
 * becomes visible to others.
 */
#include "server/Domains.h"

#include "server/alliance/Alliance.h"
#include "server/core/Rules.h"
#include "server/core/Words.h"
#include "server/social/Chat.h"
#include "server/social/Friends.h"
#include "server/social/Mail.h"
#include "server/social/SmallTalk.h"

namespace ironshoal::server {
namespace {

enum PlayerRequest { WORLD_CHAT_LOG = 5, ALLIANCE_CHAT_LOG = 7 };

/// Fifty characters, each of which may be a percent sign, which travels as three.
constexpr std::size_t MAX_MESSAGE_LENGTH = 150;

void replyWithLog(Context& context, int logId) {
    writeList(context.reply(), context.store().read<ChatLog>(logId).messages, writeChatMessage);
}

void tellAllianceLog(Context& context) {
    // The alliance's id doubles as the id of its log.
    replyWithLog(context, existing(allianceOf(context), Result::NoAlliance).id);
}

void publish(Context& context, const ChatMessage& message, int logId, const std::vector<int>& audience) {
    context.store().edit<ChatLog>(logId).add(message);
    for (const int id : audience) {
        pushChatMessage(context.as(id), message);
    }
}

void tellAlliance(Context& context, const ChatMessage& message) {
    const int allianceId = existing(allianceOf(context), Result::NoAlliance).id;
    auto audience = context.onlineCommanders();
    // Only members who are online get the push; the others can ask for the log later.
    std::erase_if(audience, [&](int id) { return context.as(id).peek<Membership>().allianceId != allianceId; });
    publish(context, message, allianceId, audience);
}

/// The sender's client shows its own line by itself. The computer's commanders are there for their friends only.
void whisper(Context& context, const ChatMessage& message) {
    // The receiver's name is the last part of the request, so it can be read only after say has
    // read the text and the report.
    Context& receiver = addressee(context, context.request().readUTF());
    if (receiver.isHuman()) {
        require(receiver.isOnline(), Result::CommanderOffline);
        pushChatMessage(receiver, message);
    } else {
        require(std::ranges::count(context.peek<Friends>().friends, receiver.id()) > 0, Result::CommanderOffline);
        // A computer's commander gets no push; all that happens is that an answer is scheduled.
        awaitAnswer(context, receiver.id(), Medium::Chat);
    }
}

void say(Context& context) {
    // The parts are read in the order of the request: channel, text, report flag, then the report
    // id if the flag is 1.
    const auto channel = static_cast<ChatChannel>(context.request().readUnsignedByte());
    ChatMessage message = messageFrom(context, channel, context.request().readUTF());
    requireFitText(message.text, MAX_MESSAGE_LENGTH);
    if (context.request().readUnsignedByte() == 1) {
        message.reportId = context.request().readInt();
        // The id is looked up in the sender's own mailbox, so nobody can share another's report.
        // The mark is what the requests for shared reports and replays check.
        mailWithId(context.state<Mailbox>().reports, *message.reportId).isShared = true;
    }
    switch (channel) {
    case ChatChannel::World: publish(context, message, WORLD, context.onlineCommanders()); break;
    case ChatChannel::Alliance: tellAlliance(context, message); break;
    case ChatChannel::Private: whisper(context, message); break;
    // Notice also ends here: clients cannot speak in that channel.
    default: refuse(Result::NoRight);
    }
    context.announce({DeedKind::Chatted});
}

} // namespace

void addChatRules(Rules& rules) {
    rules.on(Port::Player, WORLD_CHAT_LOG, [](Context& context) { replyWithLog(context, WORLD); });
    rules.on(Port::Player, ALLIANCE_CHAT_LOG, tellAllianceLog);
    rules.on(Port::Chat, say);
}

} // namespace ironshoal::server
