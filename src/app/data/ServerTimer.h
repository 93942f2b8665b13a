/// The server's clock as the client follows it. Every countdown is worked out from its `time`.
#pragma once

#include "base/Clock.h"
#include "base/Service.h"
#include "base/Signal.h"
#include "engine/Scheduler.h"

#include <optional>

namespace ironshoal {

/// While it runs it sends `COMMAND_SERVER_DATE` every second, and asks the server for its time, for the resources and
/// for the next energy point when each is due. When the server's day turns, it brings up to date what the server
/// starts afresh at midnight without a push.
class ServerTimer : public Service<ServerTimer>, public Owner {
public:
    /// Local notifications come this many seconds late, so that what they announce has surely happened.
    static constexpr int NOTICE_MARGIN = 3;

    /// The time has become known, after a login or a jump of the device's clock.
    Signal<> started;

    /// 0 while the clock is stopped.
    Timestamp time() const { return time_; }
    bool isRunning() const { return tick_ != TimerHandle::None; }
    /// When the next energy point is due; 0 when none is.
    Timestamp gingertime() const { return gingertime_; }
    /// The seconds that the server's zone lies east of UTC, daylight saving included.
    int serverTimeZoon() const { return serverTimeZoon_; }

    /// The seconds into the server's day, and the number of that day, at `moment` or now.
    int getDSec(std::optional<Timestamp> moment = {}) const;
    int getDay(std::optional<Timestamp> moment = {}) const;
    /// What is left of a task that lasts `duration` until `end`: all of it before its start, and never below 0.
    int remaining(Timestamp end, int duration) const;

    /// Also starts the clock.
    void setServerTime(Timestamp time);
    /// `hour` is the server's hour of day at `moment`, which tells whether daylight saving applies on top of `offset`.
    void setServerTimeZoon(int offset, Timestamp moment, int hour);
    /// Takes the time of the last energy refill, or 0 when none is to come.
    void setGingerTime(Timestamp lastRefill);
    void stop();

private:
    void tick();
    void runDuties();
    void scheduleEnergyNotice() const;
    void beginDay();

    Timestamp time_ = 0;
    Timestamp gingertime_ = 0;
    int serverTimeZoon_ = 0;
    Timestamp nextRefresh_ = 0;
    Timestamp nextResync_ = 0;
    std::optional<Timestamp> resyncSentAt_;
    Timestamp lastReading_ = 0;
    /// The server's day whose beginning was last followed; 0 before the first time. It outlasts a stop, so that a
    /// day that turned while the clock waited is still followed.
    int day_ = 0;
    TimerHandle tick_ = TimerHandle::None;
};

} // namespace ironshoal
