/*
 * Reports a buff's end by its id, and takes the buff out of the player's box only when the request
 * has succeeded.
 */
#include "app/connect/buff/BuffConnects.h"

#include "app/data/buff/BuffBox.h"
#include "app/data/player/Player.h"

namespace ironshoal {

BuffOverConnect::BuffOverConnect(int buffId)
    : QuietConnect(BuffRequest::REPORT_END, Wait::NotShowLoading), buffId_(buffId) {
    writeData().writeShort(buffId);
}

void BuffOverConnect::onSuccess(ByteBuffer&) {
    Player::getInstance().buffBox().removeBuffById(buffId_);
}

} // namespace ironshoal
