#include "app/connect/task/TaskConnects.h"

#include "app/data/player/Player.h"
#include "app/data/task/taskContainer.h"
#include "framework/Guidance.h"

namespace ironshoal {
namespace {

constexpr int GUIDE_STEP_FIRST_TASK = 1602;
constexpr int GUIDE_STEP_SECOND_TASK = 1702;

} // namespace

taskCompleteConnect::taskCompleteConnect(int taskSid) : ResultConnect(Port::TASK, 2) {
    writeData().writeShort(taskSid);
}

void taskCompleteConnect::onSuccess(ByteBuffer&) {
    const Guidance& guide = Guidance::getInstance();
    guide.finishStep(guide.check(GUIDE_STEP_FIRST_TASK) ? GUIDE_STEP_FIRST_TASK : GUIDE_STEP_SECOND_TASK);
}

dailyCompleteConnect::dailyCompleteConnect(int taskSid, int slot) : SuccessConnect(Port::DAILY, 1), taskSid_(taskSid) {
    writeData().writeByte(slot).writeShort(taskSid);
}

void dailyCompleteConnect::onSuccess(ByteBuffer&) {
    Player::getInstance().taskContainer().dailyCompeleteState(taskSid_);
}

taskAwardCompleteConnect::taskAwardCompleteConnect(int awardIndex) : SuccessConnect(Port::DAILY, 2) {
    writeData().writeByte(awardIndex);
}

void taskAwardCompleteConnect::onSuccess(ByteBuffer& reply) {
    Player::getInstance().taskContainer().updateBigAwardState(reply.readInt());
}

dailyGiveupConnect::dailyGiveupConnect() : ResultConnect(Port::DAILY, 3) {}

dailyReceiveConnect::dailyReceiveConnect(int taskSid) : ResultConnect(Port::DAILY, 1) {
    writeData().writeShort(taskSid);
}

dailyRefreshConnect::dailyRefreshConnect(int slot) : ResultConnect(Port::DAILY, 4) {
    writeData().writeByte(slot);
}

void dailyRefreshConnect::onSuccess(ByteBuffer& reply) {
    Player::getInstance().taskContainer().refreshDailyOnly(reply);
}

} // namespace ironshoal
