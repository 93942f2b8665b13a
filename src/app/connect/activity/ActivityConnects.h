/// The requests of the activity centre.
#pragma once

#include "app/connect/BaseConnect.h"
#include "base/Ref.h"

namespace ironshoal {

class Activity;
struct Farmdata;

/// Refills the activity box.
class AllActivitiesInfoConnect : public ResultConnect {
public:
    AllActivitiesInfoConnect();

private:
    void onSuccess(ByteBuffer& reply) override;
};

enum class GrowPlanAction { Buy = 1, TakeStep };

/// Takes a reward. The activity checks its reminder a frame after the reply, when the caller has booked the reward.
class GetActivityAwardConnect : public ResultConnect {
public:
    /// A step or a day, from 1, of any activity but the growth plan and the gathering.
    GetActivityAwardConnect(int activityId, int index);
    /// Buys the growth plan, or takes its step `index`.
    GetActivityAwardConnect(int activityId, GrowPlanAction action, int index = 0);
    /// The `current` gathering goal of a resource.
    explicit GetActivityAwardConnect(const Farmdata& goals);

private:
    void onSuccess(ByteBuffer& reply) override;

    std::optional<int> activityId_;
    bool buysPlan_ = false;
};

/// Fetches what an activity with `dynamicstatus` needs before its window opens.
class ActivityDetailConnect : public ResultConnect {
public:
    explicit ActivityDetailConnect(Ref<Activity> activity);

private:
    void onSuccess(ByteBuffer& reply) override;

    Ref<Activity> activity_;
};

/// Fetches the player's progress in an activity.
class ActivityDynamicInfoConnect : public ResultConnect {
public:
    explicit ActivityDynamicInfoConnect(Ref<Activity> activity);

private:
    void onSuccess(ByteBuffer& reply) override;

    Ref<Activity> activity_;
};

/// Does what the activity offers: a draw or an exchange.
class ActivityBackParmsConnect : public SuccessConnect {
public:
    explicit ActivityBackParmsConnect(Ref<Activity> activity);

private:
    void onSuccess(ByteBuffer& reply) override;

    Ref<Activity> activity_;
};

} // namespace ironshoal
