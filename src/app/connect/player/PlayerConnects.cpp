/*
 * Sends the commander's requests, most of them without a body. The two rewards mark themselves as
 * collected on the player's data once the server agrees, without reading the reply.
 */
#include "app/connect/player/PlayerConnects.h"

#include "app/data/EventType.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/player/Player.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {

GuideSaveConnect::GuideSaveConnect(int step) : Connect(PlayerRequest::SAVE_GUIDE_STEP, Wait::NotShowLoading) {
    writeData().writeShort(step);
}

PlayerLeaderupConnect::PlayerLeaderupConnect() : ResultConnect(PlayerRequest::LEAD_FOR_MEDAL) {}

PlayerLeaderupByDimaond::PlayerLeaderupByDimaond() : ResultConnect(PlayerRequest::LEAD_FOR_DIAMONDS) {}

DailyDiamondGetConnect::DailyDiamondGetConnect() : SuccessConnect(PlayerRequest::TAKE_CARD_DIAMONDS) {}

void DailyDiamondGetConnect::onSuccess(ByteBuffer&) {
    // The card may be missing by the time of the reply; then there is nothing to mark.
    if (const auto card = Player::getInstance().buffBox().getBuffBySid(BUFF_VIP_MONTH)) {
        card->status = 1;
    }
}

GetAllianceRewardConnect::GetAllianceRewardConnect() : ResultConnect(PlayerRequest::TAKE_ALLIANCE_AWARD) {}

void GetAllianceRewardConnect::onSuccess(ByteBuffer&) {
    Player::getInstance().setStatus(STATUS_ALLAICE_AWARD, 1);
    // The status is set first, and the event waits for the next frame, so its listeners find the
    // award already taken.
    sendEvent(COMMAND_GET_JOIN_ALLIANCE_AWARD, Delivery::NextFrame);
}

} // namespace ironshoal
