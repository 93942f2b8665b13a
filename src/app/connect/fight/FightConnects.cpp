/*
 * Writes the requests for fights and fleets, and turns the replies into fight scenes or changes to
 * the `Player`. Fight replies go through `readFight`, whose flag tells a replay from an ordinary
 * fight. Where a formation is sent, it follows the battle, copy or cell it is meant for.
 */
#include "app/connect/fight/FightConnects.h"

#include "app/data/fight/FightScene.h"
#include "app/data/map/fleet.h"
#include "app/data/notice/noticeAttackContainer.h"
#include "app/data/player/Player.h"

namespace ironshoal {
namespace {

Ref<FightScene> readFight(ByteBuffer& reply, bool isbackPlay) {
    auto fight = std::make_shared<FightScene>(isbackPlay);
    fight->bytesRead(reply);
    return fight;
}

} // namespace

Ref<FightScene> FightConnect::readValue(ByteBuffer& reply) {
    return readFight(reply, false);
}

fightEnterConnect::fightEnterConnect(const Formation& formation, int battleSid)
    : FightConnect(FightRequest::FIGHT_BATTLE) {
    writeFormation(writeData().writeShort(battleSid), formation);
}

UniverseCopiesFightConnect::UniverseCopiesFightConnect(const Formation& formation, int copySid)
    : FightConnect(FightRequest::FIGHT_COPY) {
    writeFormation(writeData().writeShort(copySid), formation);
}

Ref<FightScene> UniverseCopiesFightConnect::readValue(ByteBuffer& reply) {
    // The fight must be read first, since the two numbers lie behind it in the same buffer.
    auto fight = FightConnect::readValue(reply);
    const int passed = reply.readInt();
    const int waitUntil = reply.readInt();
    Player::getInstance().setDailyStatus(DAILY_UNIVERSECOPY_RECORD, passed);
    Player::getInstance().setDailyStatus(DAILY_UNIVERSECOPY_DATE, waitUntil);
    return fight;
}

UniverserFightIntervalResetConnect::UniverserFightIntervalResetConnect() : ResultConnect(FightRequest::END_COOLDOWN) {}

void UniverserFightIntervalResetConnect::onSuccess(ByteBuffer&) {
    // The date holds the end of the wait, so 0 leaves nothing to wait for.
    Player::getInstance().setDailyStatus(DAILY_UNIVERSECOPY_DATE, 0);
}

fightNewGuideConnect::fightNewGuideConnect() : FightConnect(FightEnterRequest::GUIDE_FIGHT) {}

// Goes past the base's `readValue`, which would build the scene with the replay flag off.
Ref<FightScene> fightNewGuideConnect::readValue(ByteBuffer& reply) {
    return readFight(reply, true);
}

// Inherits `readValue` from the base, so the guide's fight is built here with the flag off.
fightEnterTestConnect::fightEnterTestConnect() : FightConnect(FightEnterRequest::GUIDE_FIGHT) {}

FightTest::FightTest() : Connect(FightEnterRequest::GUIDE_FIGHT, Wait::NotShowLoading) {}

fightAwardConnect::fightAwardConnect(const FightScene& fight) : ResultConnect(FightEnterRequest::CLAIM_AWARD) {
    writeData().writeInt(fight.getId());
}

fightMapConnect::fightMapConnect(const Formation& formation, Cell target) : ResultConnect(MapFightRequest::SEND) {
    writeFormation(writeData().writeShort(target.x).writeShort(target.y), formation);
}

// The cell is copied at once, because the fleet is not kept and the cell is needed only when the
// reply arrives.
FleetReturnConnect::FleetReturnConnect(MapFightRequest type, const fleet& returning)
    : SuccessConnect(type), cell_(returning.cell()) {
    writeData().writeByte(returning.id);
}

void FleetReturnConnect::onSuccess(ByteBuffer&) {
    Player::getInstance().noticeAttack().deletebyposition(cell_);
}

// The two ways home differ only in the request type; body and bookkeeping are the base's.
fightMapQuickBackConnect::fightMapQuickBackConnect(const fleet& returning)
    : FleetReturnConnect(MapFightRequest::SPEED_UP, returning) {}

fightMapBackConnect::fightMapBackConnect(const fleet& returning)
    : FleetReturnConnect(MapFightRequest::RECALL, returning) {}

} // namespace ironshoal
