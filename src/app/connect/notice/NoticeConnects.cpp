/*
 * Requests system notices and attack warnings and hands the replies to the player's containers,
 * while a look at a fleet returns its formation to the callback.
 */
#include "app/connect/notice/NoticeConnects.h"

#include "app/data/notice/SystemNoticeBox.h"
#include "app/data/notice/noticeAttackContainer.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"

namespace ironshoal {
SystemNoticeConnect::SystemNoticeConnect(Wait wait) : QuietConnect(NoticeRequest::SYSTEM_NOTICES, wait) {}

void SystemNoticeConnect::onSuccess(ByteBuffer& reply) {
    Player::getInstance().systemNoticebox().bytesRead(reply);
}

noticeAttackConnect::noticeAttackConnect() : ResultConnect(MapRequest::WARNINGS, Wait::NotShowLoading) {}

void noticeAttackConnect::onSuccess(ByteBuffer& reply) {
    // The same reader takes the `Warnings` push, so both must keep one layout.
    Player::getInstance().noticeAttack().addAll(reply);
}

noticeLookConnect::noticeLookConnect(int attackerId, int fleetId) : ValueConnect(MapRequest::LOOK_AT_FLEET) {
    writeData().writeInt(attackerId).writeByte(fleetId);
}

} // namespace ironshoal
