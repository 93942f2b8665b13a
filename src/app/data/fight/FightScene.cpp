/*
 * Decodes the record of a fight in a fixed order: header, both commanders, both sides' stacks, the
 * log, and a payout if its flag byte is 1.
 */
#include "app/data/fight/FightScene.h"

#include "app/data/player/Player.h"
#include "app/data/player/battleContainer.h"
#include "base/ByteBuffer.h"

namespace ironshoal {

void FightScene::Commander::bytesRead(ByteBuffer& data) {
    name = data.readUTF();
    style = data.readUTF();
    level = data.readUnsignedByte();
}

void FightScene::bytesRead(ByteBuffer& data) {
    // The flag must be right before reading starts, since it decides whether these fields are
    // expected; a wrong value would shift all later reads.
    if (!isbackPlay) {
        id_ = data.readInt();
        duplicateSid_ = data.readUnsignedShort();
        isRepair = data.readBoolen();
    }
    fighttype_ = static_cast<FightType>(data.readUnsignedByte());
    maxRound_ = data.readUnsignedByte();
    isVictory = data.readBoolen();
    left_.bytesRead(data);
    right_.bytesRead(data);
    leftContainer_.bytesRead(data);
    rightContainer_.bytesRead(data);
    fightlogContainer_.bytesRead(data);
    if (data.readUnsignedByte() == 1) {
        star = data.readUnsignedByte();
        award.emplace().bytesRead(data);
    }
}

void FightScene::addStar() const {
    if (fighttype_ == FightType::Campaign && star) {
        Player::getInstance().battleContainer().updateBattleStar(duplicateSid_, *star);
    }
}

} // namespace ironshoal
