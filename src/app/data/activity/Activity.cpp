/*
 * Keeps the schedule, flags and texts of one activity, and supplies defaults that the derived
 * kinds override. The schedule is read from the server, while start and stop pushes go through
 * activateAndClose. A changed unread or reward flag is stored first and then reported to the
 * player's ActivityBox, which works out its overall mark from the flags of its running activities.
 * Opened runs are also noted on the device under a key for the player.
 */
#include "app/data/activity/Activity.h"

#include "app/config/IconFolders.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "base/Log.h"
#include "framework/Keys.h"
#include "framework/Language.h"
#include "framework/api/NoticeCenter.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace ironshoal {
namespace {

constexpr int TEXT_FROM_TO = 1185;
constexpr int TEXT_ENDLESS = 1199;

} // namespace

std::string monthDayAndTime(Timestamp time) {
    // The zone offset is added first and the sum is formatted as if it were UTC, so the C
    // library's own time zone setting plays no part.
    return fmt::format("{:%m/%d %H:%M}", fmt::gmtime(time + Clock::getInstance().zoneOffset()));
}

std::string seenActivitiesKey() {
    return Player::getInstance().getInstanceCode("AcitivityCheckFlag");
}

std::string Activity::getIcon() const {
    return iconPath(row.icon);
}

std::string Activity::getName() const {
    return row.name == 0 ? "" : display::trans(row.name);
}

std::string Activity::getDesc() const {
    // The alternative would be an end in 1970.
    if (endtime == 0) {
        return endlessDesc();
    }
    return display::trans(TEXT_FROM_TO, monthDayAndTime(begantime), monthDayAndTime(endtime));
}

std::string Activity::endlessDesc() {
    return display::trans(TEXT_ENDLESS);
}

std::string Activity::getInstanceStr() const {
    return fmt::format("{}:{}", sid, id);
}

bool Activity::isShow() const {
    if (isstart) {
        return hasStarted();
    }
    // A stopped activity is listed only if its start is still ahead and falls on the server
    // timer's current day. One that has already run fails the first test.
    const auto& timer = ServerTimer::getInstance();
    return begantime >= timer.time() && timer.getDay(begantime) == timer.getDay();
}

std::optional<double> Activity::getService(EffectType) const {
    return std::nullopt;
}

void Activity::activateAndClose(bool running) {
    isstart = running;
    setUnreadStatus(running);
}

void Activity::setUnreadStatus(bool unread) {
    // Without this return, marking a run read twice would append it to the saved list twice.
    if (unreadStatus == unread) {
        return;
    }
    unreadStatus = unread;
    if (!unread) {
        const auto key = seenActivitiesKey();
        // Each entry is appended with a comma before it, so run 7 of sid 12 adds ",12:7". The list
        // only grows here; ActivityBox::restoreMarks prunes it.
        display::saveKey(key, fmt::format("{},{}", display::getKey(key), getInstanceStr()));
    }
    Player::getInstance().activitybox().refresh();
}

void Activity::setIsRemind(bool remind) {
    if (isRemind == remind) {
        return;
    }
    // The flag must be set before the refresh, which reads it.
    isRemind = remind;
    Player::getInstance().activitybox().refresh();
    sendEvent(COMMAND_ACTIVITY_REMIND, shared_from_this());
}

void Activity::bytesRead(ByteBuffer& data) {
    const int newId = data.readInt();
    bytesReadNoid(data);
    id = newId;
}

void Activity::bytesReadNoid(ByteBuffer& data) {
    const bool running = data.readBoolen();
    const Timestamp start = data.readInt();
    alltime = data.readInt();
    isstart = running;
    begantime = start;
    // A start of 1000 with a duration of 3600 ends at 4600, while a duration of 0 keeps the end at
    // 0, which getDesc tests for.
    endtime = alltime == 0 ? 0 : begantime + alltime;
}

void Activity::bytesWrite(ByteBuffer& data) const {
    data.writeInt(id);
}

void Activity::bytesBackInfoWrite(ByteBuffer& data) const {
    data.writeInt(id);
}

void Activity::bytesdetailRead(ByteBuffer&) {
    logMissingReader("bytesdetailRead");
}

void Activity::bytesDynamicInfoRead(ByteBuffer&) {
    logMissingReader("bytesDynamicInfoRead");
}

void Activity::bytesBackInfoRead(ByteBuffer&) {
    logMissingReader("bytesBackInfoRead");
}

void Activity::logMissingReader(std::string_view reader) const {
    ASSERT(fmt::format("<Activity {}>:this function {} need override", sid, reader), DEBUG_ERROR);
}

} // namespace ironshoal
