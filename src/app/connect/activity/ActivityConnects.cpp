/*
 * Writes the activity requests and hands their replies to the player's activity data. The
 * activities do their own reading and writing: a request that holds an `Activity` lets it fill the
 * body in the constructor and gives the same object the reply. Claiming a reward differs, as its
 * reply isn't read and only local state is updated.
 */
#include "app/connect/activity/ActivityConnects.h"

#include "app/data/activity/ActivityBox.h"
#include "app/data/activity/FarmActivity.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "engine/Scheduler.h"

namespace ironshoal {
AllActivitiesInfoConnect::AllActivitiesInfoConnect() : ResultConnect(ActivityRequest::LIST, Wait::NotShowLoading) {}

void AllActivitiesInfoConnect::onSuccess(ByteBuffer& reply) {
    Player::getInstance().activitybox().bytesRead(reply);
}

GetActivityAwardConnect::GetActivityAwardConnect(int activityId, int index)
    : ResultConnect(ActivityRequest::AWARD), activityId_(activityId) {
    writeData().writeInt(activityId).writeByte(index);
}

// The body depends on the action: buying sends the id and 1, while taking step 3 sends the id, 2
// and 3. For a purchase `index` is left out.
GetActivityAwardConnect::GetActivityAwardConnect(int activityId, GrowPlanAction action, int index)
    : ResultConnect(ActivityRequest::AWARD), activityId_(activityId), buysPlan_(action == GrowPlanAction::Buy) {
    writeData().writeInt(activityId).writeByte(static_cast<int>(action));
    if (!buysPlan_) {
        writeData().writeByte(index);
    }
}

GetActivityAwardConnect::GetActivityAwardConnect(const Farmdata& goals) : ResultConnect(ActivityRequest::AWARD) {
    goals.bytesWrite(writeData());
}

void GetActivityAwardConnect::onSuccess(ByteBuffer&) {
    auto& player = Player::getInstance();
    if (buysPlan_) {
        player.setStatus(STATUS_GROW_PLAN, 1);
    }
    // The gathering constructor leaves `activityId_` empty, so its claims look up no activity and
    // schedule no check. An id that the box doesn't find is passed over as well.
    if (const auto activity = activityId_ ? player.activitybox().getActivityById(*activityId_) : nullptr) {
        Scheduler::getInstance().performWithDelay(handler(activity.get(), &Activity::checkRemind));
    }
}

// The parameter has been moved from by the time the body runs, so the body must use `activity_`.
// The member also keeps the activity at hand for the reply.
ActivityDetailConnect::ActivityDetailConnect(Ref<Activity> activity)
    : ResultConnect(ActivityRequest::DETAIL), activity_(std::move(activity)) {
    activity_->bytesWrite(writeData());
}

void ActivityDetailConnect::onSuccess(ByteBuffer& reply) {
    activity_->bytesdetailRead(reply);
}

ActivityDynamicInfoConnect::ActivityDynamicInfoConnect(Ref<Activity> activity)
    : ResultConnect(ActivityRequest::DYNAMIC_INFO), activity_(std::move(activity)) {
    activity_->bytesWrite(writeData());
}

void ActivityDynamicInfoConnect::onSuccess(ByteBuffer& reply) {
    activity_->bytesDynamicInfoRead(reply);
}

ActivityBackParmsConnect::ActivityBackParmsConnect(Ref<Activity> activity)
    : SuccessConnect(ActivityRequest::ACTION), activity_(std::move(activity)) {
    activity_->bytesBackInfoWrite(writeData());
}

void ActivityBackParmsConnect::onSuccess(ByteBuffer& reply) {
    activity_->bytesBackInfoRead(reply);
}

} // namespace ironshoal
