/*
 * Decodes a fight log as nested lists, each led by a one-byte count: rounds, the attacks of a
 * round, and the actions of an attack.
 */
#include "app/data/fight/FightLog.h"

#include "app/data/RecordList.h"
#include "base/ByteBuffer.h"

namespace ironshoal {

void FightLogAction::bytesRead(ByteBuffer& data) {
    id_ = data.readInt();
    type_ = static_cast<FightActionType>(data.readUnsignedByte());
    sid_ = data.readUnsignedShort();
    changeLife_ = data.readInt();
}

std::optional<int> FightLogAction::getChangeLife() const {
    return type_ == FightActionType::Miss ? std::nullopt : std::optional(changeLife_);
}

void FightLogFight::bytesRead(ByteBuffer& data) {
    for (const auto& action : readValues<FightLogAction>(data, data.readUnsignedByte())) {
        // One flat list is split by type, and targets keep the order in which they arrived. An
        // action of an unlisted type is dropped, but its bytes have been read already, so the
        // stream stays aligned.
        switch (action.getType()) {
        case FightActionType::Fire: attickAction = action; break;
        case FightActionType::Hit:
        case FightActionType::Kill:
        case FightActionType::CriticalHit:
        case FightActionType::Miss:
        case FightActionType::CriticalKill: defActions.push_back(action); break;
        }
    }
}

void FightLogRound::bytesRead(ByteBuffer& data) {
    roundNum_ = data.readUnsignedByte();
    fightlogs_ = readValues<FightLogFight>(data, data.readUnsignedByte());
}

void FightLogContainer::bytesRead(ByteBuffer& data) {
    rounds_ = readValues<FightLogRound>(data, data.readUnsignedByte());
}

} // namespace ironshoal
