/// One of the server's time-limited events. Each kind derives from this and adds its rewards, data and service.
#pragma once

#include "app/config/ActivityRows.h"
#include "base/Callback.h"
#include "base/Clock.h"
#include "base/Ref.h"

#include <optional>
#include <string>

namespace ironshoal {

class ByteBuffer;

class Activity : public Owner, public std::enable_shared_from_this<Activity> {
public:
    explicit Activity(const ActivityRow& row) : row(row), sid(row.sid), dynamicstatus(row.dynamicstatus) {}
    virtual ~Activity() = default;

    const ActivityRow& row;
    const int sid;
    int id = 0; ///< The server's number for this run of the activity.
    bool isstart = false;
    Timestamp begantime = 0;
    int alltime = 0;       ///< 0 for an activity without an end.
    Timestamp endtime = 0; ///< Likewise.
    /// `ActivityDetailConnect` is due before the activity's window opens.
    bool dynamicstatus;
    bool unreadStatus = false; ///< Not opened since it started.
    bool isRemind = false;     ///< A reward waits.

    std::string getIcon() const;
    std::string getName() const;
    /// When it runs.
    virtual std::string getDesc() const;
    /// The sid and the id, which together name this run.
    std::string getInstanceStr() const;

    /// Whether it is running and still has something to offer the player.
    bool hasStarted() const { return isstart && !getIsOver(); }
    virtual bool getIsOver() const { return false; }
    /// Whether it is listed: while it `hasStarted`, and earlier on the day that it starts.
    virtual bool isShow() const;
    /// The figure that it changes the game by, if any; `key` chooses among time cuts.
    virtual std::optional<double> getService(EffectType key = NO_EFFECT) const;

    void hadCache() { dynamicstatus = false; }
    void activateAndClose(bool running);
    /// Marking it read is remembered on the device.
    void setUnreadStatus(bool unread);
    /// Works `isRemind` out again; a change sends `COMMAND_ACTIVITY_REMIND`.
    void checkRemind() { setIsRemind(rewardWaits()); }
    /// Ends its subscriptions, since a window may hold it after the box has let it go.
    void destory() { dropCallbacks(); }

    void bytesRead(ByteBuffer& data);
    void bytesReadNoid(ByteBuffer& data);
    // The bodies and replies of the detail, live-data and action requests.
    virtual void bytesWrite(ByteBuffer& data) const;
    virtual void bytesBackInfoWrite(ByteBuffer& data) const;
    virtual void bytesdetailRead(ByteBuffer& data);
    virtual void bytesDynamicInfoRead(ByteBuffer& data);
    virtual void bytesBackInfoRead(ByteBuffer& data);

protected:
    virtual bool rewardWaits() const { return false; }
    /// The description of an activity that has no dates.
    static std::string endlessDesc();

private:
    void setIsRemind(bool remind);
    void logMissingReader(std::string_view reader) const;
};

/// "03/02 07:05", in the device's time zone.
std::string monthDayAndTime(Timestamp time);

/// The key under which the device keeps the activities that this player has opened.
std::string seenActivitiesKey();

} // namespace ironshoal
