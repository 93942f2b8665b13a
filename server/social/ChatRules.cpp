#include "server/Domains.h"

#include "server/alliance/Alliance.h"
#include "server/core/Rules.h"
#include "server/player/Directory.h"
#include "server/social/Chat.h"

namespace ironshoal::server {
namespace {

enum PlayerRequest { WORLD_CHAT_LOG = 5, ALLIANCE_CHAT_LOG = 7 };

constexpr int FIRST_SMALL_TALK = 604010;
constexpr int SMALL_TALK_LINES = 4;

void replyWithLog(Context& context, int logId) {
    writeList(context.reply(), context.store().read<ChatLog>(logId).messages, writeChatMessage);
}

void tellAllianceLog(Context& context) {
    replyWithLog(context, existing(allianceOf(context), Result::NoAlliance).id);
}

void makeSmallTalk(Context& world) {
    for (int line = 0; line < SMALL_TALK_LINES; ++line) {
        const Rival& rival = world.dice().pick(rivals(world));
        world.store().edit<ChatLog>(WORLD).add({.senderId = rival.id,
                                                .senderName = rival.name,
                                                .text = world.text(FIRST_SMALL_TALK + line),
                                                .vipLevel = rival.vipLevel});
    }
}

} // namespace

void addChatRules(Rules& rules) {
    rules.on(Port::Player, WORLD_CHAT_LOG, [](Context& context) { replyWithLog(context, WORLD); });
    rules.on(Port::Player, ALLIANCE_CHAT_LOG, tellAllianceLog);
    rules.onNewWorld(makeSmallTalk);
}

} // namespace ironshoal::server
