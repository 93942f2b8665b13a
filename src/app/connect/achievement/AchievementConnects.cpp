/*
 * Sends an achievement's sid and, on success, raises that achievement's level in the player's
 * local data, without reading anything more from the reply.
 */
#include "app/connect/achievement/AchievementConnects.h"

#include "app/data/achievement/achievementContainer.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"

namespace ironshoal {
achievementCompleteConnect::achievementCompleteConnect(int sid)
    : SuccessConnect(AchievementRequest::COMPLETE), sid_(sid) {
    writeData().writeShort(sid);
}

void achievementCompleteConnect::onSuccess(ByteBuffer&) {
    Player::getInstance().achievement().upLevel(sid_);
}

} // namespace ironshoal
