/*
 * Carries out one system push: a single byte tells the kind, which either kicks the player out
 * with a matching text or tells the notice box of a new message.
 */
#include "app/connect/push/TransifPorts.h"

#include "app/data/notice/SystemNoticeBox.h"
#include "app/data/player/Player.h"
#include "app/login/LoginManager.h"
#include "base/ByteBuffer.h"
#include "base/Log.h"

namespace ironshoal {
namespace {

// These are the numbers on the wire, counted up from 1, so a new kind belongs at the end.
enum class Kind { ServerUpdated = 1, LoggedInElsewhere, SentAway, NewAnnouncement };

constexpr int TEXT_SERVER_UPDATED = 525;
constexpr int TEXT_LOGGED_IN_ELSEWHERE = 527;
constexpr int TEXT_SENT_AWAY = 528;

} // namespace

void SystemTransifPort(ByteBuffer& push) {
    const int kind = push.readUnsignedByte();
    ASSERT(fmt::format("<SystemTransifPort> receive system message , type = {}", kind), DEBUG_WARN);
    // A number without a name, such as 9, survives the cast, matches no case and does nothing.
    switch (static_cast<Kind>(kind)) {
    case Kind::ServerUpdated: LoginManager::getInstance().kickOut(TEXT_SERVER_UPDATED); break;
    case Kind::LoggedInElsewhere: LoginManager::getInstance().kickOut(TEXT_LOGGED_IN_ELSEWHERE); break;
    case Kind::SentAway: LoginManager::getInstance().kickOut(TEXT_SENT_AWAY); break;
    case Kind::NewAnnouncement: Player::getInstance().systemNoticebox().receiveNewMessage(); break;
    }
}

} // namespace ironshoal
