#include "app/connect/notice/NoticeConnects.h"

#include "app/data/notice/SystemNoticeBox.h"
#include "app/data/notice/noticeAttackContainer.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"

namespace ironshoal {
namespace {

enum NoticeType { SYSTEM_NOTICES = 1 };
enum MapType { WARNINGS = 7, LOOK_AT_FLEET };

} // namespace

SystemNoticeConnect::SystemNoticeConnect(Wait wait) : QuietConnect(Port::SYSTEM_NOTICE, SYSTEM_NOTICES, wait) {}

void SystemNoticeConnect::onSuccess(ByteBuffer& reply) {
    Player::getInstance().systemNoticebox().bytesRead(reply);
}

noticeAttackConnect::noticeAttackConnect() : ResultConnect(Port::MAP_DATA, WARNINGS, Wait::NotShowLoading) {}

void noticeAttackConnect::onSuccess(ByteBuffer& reply) {
    Player::getInstance().noticeAttack().addAll(reply);
}

noticeLookConnect::noticeLookConnect(int attackerId, int fleetId) : ValueConnect(Port::MAP_DATA, LOOK_AT_FLEET) {
    writeData().writeInt(attackerId).writeByte(fleetId);
}

} // namespace ironshoal
