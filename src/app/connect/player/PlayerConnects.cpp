#include "app/connect/player/PlayerConnects.h"

#include "app/data/EventType.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/player/Player.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {

GuideSaveConnect::GuideSaveConnect(int step) : Connect(Port::PLAYER_PORT, 2, Wait::NotShowLoading) {
    writeData().writeShort(step);
}

PlayerLeaderupConnect::PlayerLeaderupConnect() : ResultConnect(Port::PLAYER_PORT, 3) {}

PlayerLeaderupByDimaond::PlayerLeaderupByDimaond() : ResultConnect(Port::PLAYER_PORT, 6) {}

DailyDiamondGetConnect::DailyDiamondGetConnect() : SuccessConnect(Port::PLAYER_PORT, 4) {}

void DailyDiamondGetConnect::onSuccess(ByteBuffer&) {
    if (const auto card = Player::getInstance().buffBox().getBuffBySid(BUFF_VIP_MONTH)) {
        card->status = 1;
    }
}

GetAllianceRewardConnect::GetAllianceRewardConnect() : ResultConnect(Port::PLAYER_PORT, 8) {}

void GetAllianceRewardConnect::onSuccess(ByteBuffer&) {
    Player::getInstance().setStatus(STATUS_ALLAICE_AWARD, 1);
    sendEvent(COMMAND_GET_JOIN_ALLIANCE_AWARD, Delivery::NextFrame);
}

} // namespace ironshoal
