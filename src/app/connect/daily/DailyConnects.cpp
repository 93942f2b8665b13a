/*
 * Books the results of the daily requests in the shared `Player`. Each constructor only names its
 * request; the work is done when a successful reply arrives, whose fields must be read in the
 * order they were written. The sign-in then sends an event, the online award sets its box up
 * again, and the treasure search returns its prize.
 */
#include "app/connect/daily/DailyConnects.h"

#include "app/data/EventType.h"
#include "app/data/award/OnlineAwardBox.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {
DailysignConnect::DailysignConnect() : ResultConnect(DailySignRequest::SIGN) {}

void DailysignConnect::onSuccess(ByteBuffer& reply) {
    auto& player = Player::getInstance();
    player.setStatus(STATUS_DAILYSIGN_COUNT, reply.readByte());
    player.setDailyStatus(DAILY_IS_SIGNED, 1);
    sendEvent(COMMAND_DAILYSIGN_UPDATE);
}

OnlineAwardGetConnect::OnlineAwardGetConnect() : ResultConnect(DailySignRequest::ONLINE_AWARD) {}

void OnlineAwardGetConnect::onSuccess(ByteBuffer& reply) {
    const int taken = reply.readByte();
    const int waitBegan = reply.readInt();
    auto& player = Player::getInstance();
    player.setDailyStatus(DAILY_SECRETAWARD_COUNT, taken);
    player.setDailyStatus(DAILY_SECRETAWARD_TIME, waitBegan);
    OnlineAwardBox::getInstance().init();
}

TreasureConnect::TreasureConnect(LotteryRequest draw) : ValueConnect(draw), draw_(draw) {}

// The draw count precedes the prize in the reply, and the kind of draw kept in `draw_` decides
// which layout the prize is read in.
Award TreasureConnect::readValue(ByteBuffer& reply) {
    const int draws = reply.readByte();
    Award treasure;
    if (draw_ == LotteryRequest::SEARCH_TEN_TIMES) {
        treasure.mostBytesRead(reply);
    } else {
        treasure.bytesRead(reply);
    }
    Player::getInstance().setStatus(STATUS_TREASURE_COUNT, draws);
    return treasure;
}

} // namespace ironshoal
