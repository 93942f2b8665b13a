/*
 * Advances the server's time by what the device's clock says has passed, and hangs the periodic
 * requests, the change of day and the energy notice on it. `setServerTime` starts or corrects the
 * clock; then a scheduled `tick` moves it, tells the listeners and runs what is due. A jump of the
 * device's clock stops it and asks for the time again. The zone should be set before the first
 * `setServerTime`, because the day recorded there depends on it.
 */
#include "app/data/ServerTimer.h"

#include "app/config/Balance.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/build/BuildConnects.h"
#include "app/connect/ginger/GingerConnects.h"
#include "app/connect/system/SystemConnects.h"
#include "app/connect/team/TeamConnects.h"
#include "app/data/EventType.h"
#include "app/data/award/OnlineAwardBox.h"
#include "app/data/player/Player.h"
#include "base/Log.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/api/NoticeCenter.h"
#include "platform/LocalPushProxy.h"

#include <cmath>
#include <fmt/format.h>

namespace ironshoal {
namespace {

// Both intervals are in seconds of server time.
constexpr int REFRESH_INTERVAL = 63;
constexpr int RESYNC_INTERVAL = 180;
/// A step of the device's clock this large, either way, says nothing about the server's.
constexpr int JUMP = 15;
/// The new day is followed this many seconds late, so that the server's midnight pushes have surely come.
constexpr int DAY_MARGIN = 5;

constexpr int TEXT_ENERGY_FULL = 2338;
// Sending and cancelling must use the same tag to mean the same notice.
constexpr const char* ENERGY_TAG = "1";

int secondOfDay(Timestamp localTime) {
    // The second modulo keeps a negative time within the day: -3600 gives 82800, not -3600.
    return static_cast<int>((localTime % SECONDS_PER_DAY + SECONDS_PER_DAY) % SECONDS_PER_DAY);
}

} // namespace

int ServerTimer::getDSec(std::optional<Timestamp> moment) const {
    return secondOfDay(moment.value_or(time_) + serverTimeZoon_);
}

int ServerTimer::getDay(std::optional<Timestamp> moment) const {
    // Taking off the seconds of the day first makes the division exact, so that it also rounds
    // down below zero: a local time of -3600 gives day -1, not 0.
    return static_cast<int>((moment.value_or(time_) + serverTimeZoon_ - getDSec(moment)) / SECONDS_PER_DAY);
}

int ServerTimer::remaining(Timestamp end, int duration) const {
    // For a `duration` of 100, an end 130 seconds away gives 100, and one already past gives 0.
    // The inner `max` keeps the upper bound from falling below the lower, which `clamp` does not
    // allow.
    return static_cast<int>(std::clamp<Timestamp>(end - time_, 0, std::max(duration, 0)));
}

void ServerTimer::setServerTime(Timestamp time) {
    ASSERT(fmt::format("<ServerTimer>:local servertime:{} ,real servertime:{} ,d-value:{}", time_, time, time - time_),
           DEBUG_WARN);
    // The answer to a routine resync only shifts the pending refresh: sent at 1000 and answered
    // with 1002, it moves one due at 1040 to 1042. Any other call plans both intervals afresh.
    if (const auto sentAt = std::exchange(resyncSentAt_, std::nullopt)) {
        nextRefresh_ += time - *sentAt;
    } else {
        nextRefresh_ = time + REFRESH_INTERVAL;
        nextResync_ = time + RESYNC_INTERVAL;
    }
    time_ = time;
    if (day_ == 0) {
        // Uses the same margin as `runDuties`. A first start 3 seconds after midnight still
        // records the old day, and `beginDay` follows 2 seconds later.
        day_ = getDay(time - DAY_MARGIN);
    }
    if (!isRunning()) {
        // A fresh reading, so that the time spent stopped is not added by the first tick.
        lastReading_ = Clock::getInstance().now();
        tick_ = Scheduler::getInstance().schedule(handler(this, &ServerTimer::tick), 1);
        // Must follow the scheduling, since it does nothing while the clock is stopped.
        scheduleEnergyNotice();
        started.dispatchEvent();
    }
}

void ServerTimer::setServerTimeZoon(int offset, Timestamp moment, int hour) {
    // If `offset` alone does not give the stated hour, one hour is added. With an offset of 3600
    // at 12:00 UTC the hour would be 13; a server that says 14 gets 7200.
    const bool daylightSaving = secondOfDay(moment + offset) / SECONDS_PER_HOUR != hour;
    serverTimeZoon_ = offset + (daylightSaving ? SECONDS_PER_HOUR : 0);
    ASSERT(fmt::format("<ServerTimer>:server zoon is:{},isdst:{}", serverTimeZoon_, daylightSaving), DEBUG_WARN);
}

void ServerTimer::setGingerTime(Timestamp lastRefill) {
    if (lastRefill == 0) {
        gingertime_ = 0;
        LocalPushProxy::getInstance().cancel(LocalPushKind::Energy, ENERGY_TAG);
        return;
    }
    gingertime_ = lastRefill + GINGER_REFILL_SECONDS;
    if (gingertime_ < time_) {
        ASSERT(fmt::format("<ServerTimer>: gingertime refresh time : {} < current servertime : {}", gingertime_, time_),
               DEBUG_WARN);
    }
    scheduleEnergyNotice();
}

// The energy time, the zone and the day stay for the next start.
void ServerTimer::stop() {
    Scheduler::getInstance().unschedule(tick_);
    time_ = nextRefresh_ = nextResync_ = 0;
    resyncSentAt_.reset();
}

void ServerTimer::tick() {
    const Timestamp reading = Clock::getInstance().now();
    // Measured rather than taken as 1, so that a tick 3 seconds late adds all 3.
    const Timestamp elapsed = reading - std::exchange(lastReading_, reading);
    if (std::abs(elapsed) >= JUMP) {
        ASSERT(fmt::format("Servertime fix,Outside the range of error : {}", elapsed), DEBUG_WARN);
        stop();
        ConnectManager::connect<ServerTimeConnect>();
        // The event and the duties must not run on the zeroed time.
        return;
    }
    time_ += elapsed;
    sendEvent(COMMAND_SERVER_DATE, time_);
    // A listener may have ended the login.
    if (isRunning()) {
        runDuties();
    }
}

void ServerTimer::runDuties() {
    if (time_ >= nextRefresh_) {
        // Counted from now, not from the missed moment, so that a delay causes one request and no
        // burst.
        nextRefresh_ = time_ + REFRESH_INTERVAL;
        ConnectManager::connect<SourceConnect>();
    }
    if (time_ >= nextResync_) {
        nextResync_ = time_ + RESYNC_INTERVAL;
        resyncSentAt_ = time_;
        ConnectManager::connect<ServerTimeConnect>();
    }
    if (gingertime_ != 0 && time_ >= gingertime_) {
        // Cleared first, or every tick would ask again until `setGingerTime` brings the next
        // moment.
        gingertime_ = 0;
        ConnectManager::connect<GingerUpdataConnect>();
    }
    // A correction back over midnight is ignored, and several missed days are followed once.
    if (const int day = getDay(time_ - DAY_MARGIN); day > day_) {
        day_ = day;
        beginDay();
    }
}

/// The daily pool comes whole at midnight, but nothing tells the online award to read it again, the sign-in's marks
/// that it changed, or a member the alliance's sign-ins.
void ServerTimer::beginDay() {
    if (Player::getInstance().isTeam()) {
        ConnectManager::connect<teamGetSelfTeamConnect>(Wait::NotShowLoading);
    }
    OnlineAwardBox::getInstance().init();
    sendEvent(COMMAND_DAILYSIGN_UPDATE);
}

void ServerTimer::scheduleEnergyNotice() const {
    if (!isRunning() || gingertime_ == 0) {
        return;
    }
    const Player& player = Player::getInstance();
    // The next point has its own due time, and only those after it take a full interval. At 7 of
    // 10 with the next in 100 seconds, that is 100 plus 2 intervals.
    const Timestamp untilFull =
        gingertime_ - time_ + GINGER_REFILL_SECONDS * (player.maxGinger() - player.ginger() - 1);
    ASSERT(fmt::format("<ServerTimer>:push ginger time: {}", untilFull), DEBUG_WARN);
    if (untilFull > 0) {
        LocalPushProxy::getInstance().send(LocalPushKind::Energy, display::trans(TEXT_ENERGY_FULL),
                                           untilFull + NOTICE_MARGIN, ENERGY_TAG);
    }
}

} // namespace ironshoal
