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

fightEnterConnect::fightEnterConnect(const Formation& formation, int battleSid) : FightConnect(Port::FIGHT_PORT, 1) {
    writeFormation(writeData().writeShort(battleSid), formation);
}

UniverseCopiesFightConnect::UniverseCopiesFightConnect(const Formation& formation, int copySid)
    : FightConnect(Port::FIGHT_PORT, 2) {
    writeFormation(writeData().writeShort(copySid), formation);
}

Ref<FightScene> UniverseCopiesFightConnect::readValue(ByteBuffer& reply) {
    auto fight = FightConnect::readValue(reply);
    const int passed = reply.readInt();
    const int waitUntil = reply.readInt();
    Player::getInstance().setDailyStatus(DAILY_UNIVERSECOPY_RECORD, passed);
    Player::getInstance().setDailyStatus(DAILY_UNIVERSECOPY_DATE, waitUntil);
    return fight;
}

UniverserFightIntervalResetConnect::UniverserFightIntervalResetConnect() : ResultConnect(Port::FIGHT_PORT, 3) {}

void UniverserFightIntervalResetConnect::onSuccess(ByteBuffer&) {
    Player::getInstance().setDailyStatus(DAILY_UNIVERSECOPY_DATE, 0);
}

fightNewGuideConnect::fightNewGuideConnect() : FightConnect(Port::FIGHT_ENTER, 1) {}

Ref<FightScene> fightNewGuideConnect::readValue(ByteBuffer& reply) {
    return readFight(reply, true);
}

fightEnterTestConnect::fightEnterTestConnect() : FightConnect(Port::FIGHT_ENTER, 1) {}

FightTest::FightTest() : Connect(Port::FIGHT_ENTER, 1, Wait::NotShowLoading) {}

fightAwardConnect::fightAwardConnect(const FightScene& fight) : ResultConnect(Port::FIGHT_ENTER, 3) {
    writeData().writeInt(fight.getId());
}

fightMapConnect::fightMapConnect(const Formation& formation, Cell target) : ResultConnect(Port::MAPFIGHT_PORT, 1) {
    writeFormation(writeData().writeShort(target.x).writeShort(target.y), formation);
}

FleetReturnConnect::FleetReturnConnect(int type, const fleet& returning)
    : SuccessConnect(Port::MAPFIGHT_PORT, type), cell_(returning.cell()) {
    writeData().writeByte(returning.id);
}

void FleetReturnConnect::onSuccess(ByteBuffer&) {
    Player::getInstance().noticeAttack().deletebyposition(cell_);
}

fightMapQuickBackConnect::fightMapQuickBackConnect(const fleet& returning) : FleetReturnConnect(2, returning) {}

fightMapBackConnect::fightMapBackConnect(const fleet& returning) : FleetReturnConnect(3, returning) {}

} // namespace ironshoal
