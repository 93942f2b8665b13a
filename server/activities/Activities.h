/// The activities that the server holds for everyone, the services that they offer, and the system's notices.
#pragma once

#include "app/config/ActivityRows.h"
#include "server/core/Context.h"

namespace ironshoal::server {

inline constexpr int ITEM_SALVAGE_TOKEN = 43;

struct Activity {
    int sid = 0;
    /// Tells one run of a kind from another.
    int id = 0;
    Timestamp start = 0;
    /// 0 for no end.
    int duration = 0;
    STORED_FIELDS(sid, id, start, duration)

    bool runsAt(Timestamp time) const { return time >= start && (duration == 0 || time < start + duration); }
};

struct Activities {
    static constexpr auto KIND = "activities";
    /// Running or about to; at most 127.
    std::vector<Activity> listed;
    /// Whatever began or ended up to this moment has been announced.
    Timestamp announcedUntil = 0;
    STORED_FIELDS(listed, announcedUntil)
};

enum class ActivityNews { Began = 1, Ended, EndsSoon };

struct Notice {
    int id = 0;
    std::string title;
    /// In the game's markup.
    std::string body;
    Timestamp date = 0;
    STORED_FIELDS(id, title, body, date)
};

struct Notices {
    static constexpr auto KIND = "notices";
    std::vector<Notice> all;
    STORED_FIELDS(all)
};

/// The run with that id; refuses one that is not running.
const Activity& runningActivity(const Context& context, int id);
const ActivityRow& rowOf(const Context& context, const Activity& activity);

/// The row of the first running activity that offers the service, or null.
const ActivityRow* runningService(const Context& context, ActivityService service);
/// What a discount, the double sign-in or the donation activity multiplies by; 1 when none runs.
double activityFactor(const Context& context, ActivityService service);
/// The fraction by which `ADD_BUILD`, `ADD_MACHINE_PRODUCT` or `ADD_TEC_PRODUCT` times are cut; 0 when none is.
double timeCut(const Context& context, EffectType effect);
/// What the experience from a campaign battle is multiplied by.
int campaignExperienceFactor(const Context& context);
/// The tokens that a victory on a resource island of that level brings; none unless the exchange runs.
std::vector<SidCount> salvageFrom(const Context& context, int islandLevel);

/// The header with which the list and some of the details begin.
void writeActivity(ByteBuffer& out, const Activity& activity, Timestamp now);

/// Both reach everyone who is online.
void broadcastActivityNews(Context& context, ActivityNews news, const Activity& activity);
void publishNotice(Context& context, std::string title, std::string body);

} // namespace ironshoal::server
