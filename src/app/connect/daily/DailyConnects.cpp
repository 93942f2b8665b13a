#include "app/connect/daily/DailyConnects.h"

#include "app/data/EventType.h"
#include "app/data/award/OnlineAwardBox.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {
namespace {

enum Type { SIGN = 1, ONLINE_AWARD };

} // namespace

DailysignConnect::DailysignConnect() : ResultConnect(Port::DAILY_SIGN, SIGN) {}

void DailysignConnect::onSuccess(ByteBuffer& reply) {
    auto& player = Player::getInstance();
    player.setStatus(STATUS_DAILYSIGN_COUNT, reply.readByte());
    player.setDailyStatus(DAILY_IS_SIGNED, 1);
    sendEvent(COMMAND_DAILYSIGN_UPDATE);
}

OnlineAwardGetConnect::OnlineAwardGetConnect() : ResultConnect(Port::DAILY_SIGN, ONLINE_AWARD) {}

void OnlineAwardGetConnect::onSuccess(ByteBuffer& reply) {
    const int taken = reply.readByte();
    const int waitBegan = reply.readInt();
    auto& player = Player::getInstance();
    player.setDailyStatus(DAILY_SECRETAWARD_COUNT, taken);
    player.setDailyStatus(DAILY_SECRETAWARD_TIME, waitBegan);
    OnlineAwardBox::getInstance().init();
}

TreasureConnect::TreasureConnect(Draw draw) : ValueConnect(Port::LOTTERY_PORT, static_cast<int>(draw)), draw_(draw) {}

Award TreasureConnect::readValue(ByteBuffer& reply) {
    const int draws = reply.readByte();
    Award treasure;
    if (draw_ == Draw::Ten) {
        treasure.mostBytesRead(reply);
    } else {
        treasure.bytesRead(reply);
    }
    Player::getInstance().setStatus(STATUS_TREASURE_COUNT, draws);
    return treasure;
}

} // namespace ironshoal
