/*
 * Holds the player's activities and keeps them in step with the server's full list and its start
 * and stop pushes. A full list reuses the records it names again, drops the others, and then
 * restores the unread marks from the device. Lookups and service figures search the same list, and
 * refresh condenses its flags into one mark whose changes are sent as an event. A push for an
 * unknown run adds a record without dates, which makes the next getActivities ask the server
 * first.
 */
#include "app/data/activity/ActivityBox.h"

#include "app/config/GameTables.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/activity/ActivityConnects.h"
#include "app/data/EventType.h"
#include "app/data/RecordList.h"
#include "app/data/activity/ChargeActivities.h"
#include "app/data/activity/FarmActivity.h"
#include "app/data/activity/LadderActivities.h"
#include "app/data/activity/ServiceActivities.h"
#include "app/data/activity/SignActivities.h"
#include "app/data/activity/TradeActivities.h"
#include "base/ByteBuffer.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "framework/Keys.h"
#include "framework/api/NoticeCenter.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace ironshoal {
namespace {

/// What follows an activity's id in the full list: whether it runs, its start and its duration.
constexpr std::size_t SCHEDULE_BYTES = 9;
// An entry is 2 bytes of sid, 4 of id and 9 of schedule, 15 in all.
constexpr std::size_t ENTRY_BYTES = sizeof(std::uint16_t) + sizeof(std::int32_t) + SCHEDULE_BYTES;

Ref<Activity> makeKind(const ActivityRow& row) {
    switch (row.className) {
    case ActivityClass::GrowActivity: return std::make_shared<GrowActivity>(row);
    case ActivityClass::AccumulatedRechargeActivity: return std::make_shared<AccumulatedRechargeActivity>(row);
    case ActivityClass::FirstChargeActivity: return std::make_shared<FirstChargeActivity>(row);
    case ActivityClass::DailySignActivity: return std::make_shared<DailySignActivity>(row);
    case ActivityClass::BattleActivity: return std::make_shared<BattleActivity>(row);
    case ActivityClass::DiscountsActivity: return std::make_shared<DiscountsActivity>(row);
    case ActivityClass::GeneralSignAcitivity: return std::make_shared<GeneralSignAcitivity>(row);
    case ActivityClass::VipSignAcitivity: return std::make_shared<VipSignAcitivity>(row);
    case ActivityClass::DailyChargeActivity: return std::make_shared<DailyChargeActivity>(row);
    case ActivityClass::DiamondLuckyActivity: return std::make_shared<DiamondLuckyActivity>(row);
    case ActivityClass::MapPropActivity: return std::make_shared<MapPropActivity>(row);
    case ActivityClass::AdvanceActivity: return std::make_shared<AdvanceActivity>(row);
    case ActivityClass::AllianceDonateActivity: return std::make_shared<AllianceDonateActivity>(row);
    case ActivityClass::FarmActivity: return std::make_shared<FarmActivity>(row);
    // The plain class leaves the switch and gets a base record, which has a schedule and texts but
    // no rewards of its own.
    case ActivityClass::Activity: break;
    }
    return std::make_shared<Activity>(row);
}

} // namespace

Ref<Activity> makeActivity(int sid, int id) {
    const ActivityRow* row = gameTables().activity_config.find(sid);
    if (!row) {
        return nullptr;
    }
    auto activity = makeKind(*row);
    // The id is set only after construction, so constructors of the kinds still see 0 and must not
    // copy it.
    activity->id = id;
    return activity;
}

void ActivityBox::bytesRead(ByteBuffer& data) {
    // Taken whole first, so that a short message changes nothing.
    const int count = std::max(0, data.readByte());
    // A count of 3 takes 45 bytes. A negative count was raised to 0 above, since the cast to an
    // unsigned size would otherwise turn it into a huge one.
    const auto bytes = data.readBytes(static_cast<std::size_t>(count) * ENTRY_BYTES);
    ByteBuffer entries(Bytes(bytes.begin(), bytes.end()));

    List named;
    for (int i = 0; i < count; ++i) {
        const int sid = entries.readUnsignedShort();
        const int id = entries.readInt();
        // Taking the held record out of the old list keeps its details and flags for the new one,
        // and spares it from replaceList, which ends the subscriptions of whatever is left behind.
        const auto held = seekActivities(sid, id, true);
        if (const auto activity = held ? held : makeActivity(sid, id)) {
            activity->bytesReadNoid(entries);
            named.push_back(activity);
        } else {
            // The schedule of an unknown sid must still be consumed, or the next entry would be
            // read from the wrong place.
            entries.readBytes(SCHEDULE_BYTES);
        }
    }
    // The marks are restored on the new list, so it has to be in place first. The refresh comes
    // last because restoreMarks holds back those that its own changes cause.
    replaceList(std::move(named));
    restoreMarks();
    refresh();
}

void ActivityBox::replaceList(List activities) {
    updatastatus = false;
    // The new list is already in place while the old records are let go, and the loop runs over
    // the old one that exchange returned.
    for (const auto& activity : std::exchange(activities_, std::move(activities))) {
        activity->destory();
    }
}

/// Marks what the device has not seen as unread, and makes it forget what no longer runs.
void ActivityBox::restoreMarks() {
    const auto key = seenActivitiesKey();
    const auto seen = split(display::getKey(key), ",");
    std::string stillSeen;
    // Setting the flags below makes each activity call refresh on the player's box. This switch
    // turns those calls into no-ops, so that the overall mark is not reported while only some
    // activities are done.
    restoringMarks_ = true;
    for (const auto& activity : filterRecords(activities_, &Activity::hasStarted)) {
        if (std::ranges::count(seen, activity->getInstanceStr()) > 0) {
            // Only runs that are both seen and still running are kept. With "12:7" and "14:2"
            // stored and only the second running, ",14:2" is saved.
            stillSeen += "," + activity->getInstanceStr();
        } else {
            activity->setUnreadStatus(true);
        }
        activity->checkRemind();
    }
    restoringMarks_ = false;
    display::saveKey(key, stillSeen);
}

Ref<Activity> ActivityBox::activityActivate(ByteBuffer& data) {
    const int sid = data.readUnsignedShort();
    const int id = data.readInt();
    if (const auto activity = seekActivities(sid, id)) {
        activity->activateAndClose(true);
        activity->checkRemind();
        // activateAndClose refreshes only if the unread flag changed, but isstart matters to the
        // mark too, so it is worked out again here.
        refresh();
        return activity;
    }
    const auto activity = makeActivity(sid, id);
    if (activity) {
        updatastatus = true;
        // The record joins the list before it is activated, so that the refresh caused by its
        // unread flag already counts it.
        activities_.push_back(activity);
        activity->activateAndClose(true);
        // Sent even if the mark was already set, a case in which refresh stays silent.
        sendEvent(COMMAND_ACTIVITY_UNREAD, true);
    }
    return activity;
}

Ref<Activity> ActivityBox::activityOver(ByteBuffer& data) {
    const int sid = data.readUnsignedShort();
    const int id = data.readInt();
    const auto activity = seekActivities(sid, id);
    if (!activity) {
        ASSERT(fmt::format("<ActivityBox>:close activity fail, activity sid : {} id : {}", sid, id), DEBUG_ERROR);
        return nullptr;
    }
    // The record is stopped and marked read but stays in the list, until a full list no longer
    // names it or the box is cleared.
    activity->activateAndClose(false);
    refresh();
    return activity;
}

void ActivityBox::clear() {
    replaceList({});
    refresh();
}

void ActivityBox::getActivities(Callback<void(const List&)> callback) {
    if (!updatastatus) {
        callback(shown());
        return;
    }
    ConnectManager::connect<AllActivitiesInfoConnect>(handler(this, [this, callback](int result) {
        if (result == RESULT_OK) {
            // The list is filtered when the reply arrives, so it reflects the records and the time
            // of that moment.
            callback(shown());
        }
    }));
}

ActivityBox::List ActivityBox::shown() const {
    return filterRecords(activities_, &Activity::isShow);
}

Ref<Activity> ActivityBox::seekActivities(int sid, int id, bool remove) {
    // Both numbers must match, since one sid can come back as a new run with another id.
    auto found =
        findRecord(activities_, [=](const auto& activity) { return activity->sid == sid && activity->id == id; });
    if (remove) {
        // Erases by pointer. When nothing was found this compares with null and removes nothing,
        // as null records are never added to the list.
        std::erase(activities_, found);
    }
    return found;
}

Ref<Activity> ActivityBox::getActivityBySid(int sid) const {
    return findRecord(activities_, &Activity::sid, sid);
}

Ref<Activity> ActivityBox::getActivityById(int id) const {
    return findRecord(activities_, &Activity::id, id);
}

Ref<Activity> ActivityBox::getRunning(ActivityService type) const {
    // If several activities of the type run at once, the first in list order wins. One that is
    // over is passed over even while the server still runs it.
    return findRecord(activities_,
                      [type](const auto& activity) { return activity->row.type == type && activity->hasStarted(); });
}

bool ActivityBox::checkStartActivity() const {
    return std::ranges::any_of(activities_, &Activity::hasStarted);
}

std::optional<double> ActivityBox::getService(ActivityService type, EffectType key) const {
    const auto activity = getRunning(type);
    // The result is also empty when the activity runs but its kind gives no figure, so callers
    // can't take an empty result to mean that none runs.
    return activity ? activity->getService(key) : std::nullopt;
}

void ActivityBox::refresh() {
    if (restoringMarks_) {
        return;
    }
    const bool unread = std::ranges::any_of(activities_, [](const auto& activity) {
        // Flags of stopped activities are ignored, so a reward flag left on one doesn't hold the
        // mark up.
        return activity->hasStarted() && (activity->unreadStatus || activity->isRemind);
    });
    if (std::exchange(unreadStatus_, unread) != unread) {
        sendEvent(COMMAND_ACTIVITY_UNREAD, unread);
    }
}

} // namespace ironshoal
