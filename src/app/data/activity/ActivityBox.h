/// The activities that the server runs for the player: which there are, which want attention, and what they change.
#pragma once

#include "app/data/activity/Activity.h"

#include <vector>

namespace ironshoal {

class ActivityBox : public Owner {
public:
    using List = std::vector<Ref<Activity>>;

    /// A push started an activity whose dates the box lacks, so the list is fetched again before it is shown.
    bool updatastatus = false;

    void bytesRead(ByteBuffer& data);
    /// Reads a push that starts an activity. Null for a kind that the tables lack.
    Ref<Activity> activityActivate(ByteBuffer& data);
    /// Reads a push that ends an activity. Null when the box does not hold it.
    Ref<Activity> activityOver(ByteBuffer& data);
    /// Forgets every activity with its details, which must not reach another player.
    void clear();

    /// Calls back with the activities to list: at once, or after fetching them; not at all if that fails.
    void getActivities(Callback<void(const List&)> callback);
    // Each is null when there is none.
    Ref<Activity> seekActivities(int sid, int id, bool remove = false);
    Ref<Activity> getActivityBySid(int sid) const;
    Ref<Activity> getActivityById(int id) const;
    /// The first activity of a service type that `hasStarted`; that of `FIRST_CHARGE_ACTIVITY` is its own service.
    Ref<Activity> getRunning(ActivityService type) const;
    bool checkStartActivity() const;

    /// The multiplier, price factor or (by `key`) time cut of the running activity of a type; nothing when none runs.
    std::optional<double> getService(ActivityService type, EffectType key = NO_EFFECT) const;

    /// Whether a running activity is unopened or has a reward waiting.
    bool getUnreadStatus() const { return unreadStatus_; }
    /// Works that out again; a change sends `COMMAND_ACTIVITY_UNREAD`.
    void refresh();

private:
    List shown() const;
    void replaceList(List activities);
    void restoreMarks();

    List activities_;
    bool unreadStatus_ = false;
    bool restoringMarks_ = false;
};

/// A record of the class that the row of `sid` names, or null when there is no such row.
Ref<Activity> makeActivity(int sid, int id = 0);

} // namespace ironshoal
