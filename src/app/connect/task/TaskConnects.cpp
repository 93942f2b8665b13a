/*
 * Claims the rewards of tasks and passes the outcome to the player's `taskContainer` or to the
 * guide. A main-line claim moves just the guide on, and its sender removes the task. A daily claim
 * marks the task by the sid kept from the request, while star awards and refreshed tasks are taken
 * from the reply.
 */
#include "app/connect/task/TaskConnects.h"

#include "app/data/player/Player.h"
#include "app/data/task/taskContainer.h"
#include "framework/Guidance.h"

namespace ironshoal {
namespace {

constexpr int GUIDE_STEP_FIRST_TASK = 1602;
constexpr int GUIDE_STEP_SECOND_TASK = 1702;

} // namespace

taskCompleteConnect::taskCompleteConnect(int taskSid) : ResultConnect(TaskRequest::CLAIM_MAIN) {
    writeData().writeShort(taskSid);
}

void taskCompleteConnect::onSuccess(ByteBuffer&) {
    const Guidance& guide = Guidance::getInstance();
    // Two guide steps end with a claim. If the first is not the one that `check` reports, the
    // second is finished, whichever task was claimed.
    guide.finishStep(guide.check(GUIDE_STEP_FIRST_TASK) ? GUIDE_STEP_FIRST_TASK : GUIDE_STEP_SECOND_TASK);
}

dailyCompleteConnect::dailyCompleteConnect(int taskSid, int slot)
    : SuccessConnect(DailyRequest::CLAIM_DAILY), taskSid_(taskSid) {
    // The slot goes before the sid, and just the sid is kept, since the container finds the task
    // by it.
    writeData().writeByte(slot).writeShort(taskSid);
}

void dailyCompleteConnect::onSuccess(ByteBuffer&) {
    Player::getInstance().taskContainer().dailyCompeleteState(taskSid_);
}

taskAwardCompleteConnect::taskAwardCompleteConnect(int awardIndex) : SuccessConnect(DailyRequest::CLAIM_STAR) {
    writeData().writeByte(awardIndex);
}

void taskAwardCompleteConnect::onSuccess(ByteBuffer& reply) {
    // The reply's number replaces the award state, so the index that was sent need not be kept.
    Player::getInstance().taskContainer().updateBigAwardState(reply.readInt());
}

dailyGiveupConnect::dailyGiveupConnect() : ResultConnect(DailyRequest::GIVE_UP) {}

dailyReceiveConnect::dailyReceiveConnect(int taskSid) : ResultConnect(DailyRequest::CLAIM_DAILY) {
    writeData().writeShort(taskSid);
}

dailyRefreshConnect::dailyRefreshConnect(int slot) : ResultConnect(DailyRequest::REFRESH) {
    writeData().writeByte(slot);
}

void dailyRefreshConnect::onSuccess(ByteBuffer& reply) {
    Player::getInstance().taskContainer().refreshDailyOnly(reply);
}

} // namespace ironshoal
