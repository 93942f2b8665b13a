#include "server/Domains.h"

#include "app/config/GameTables.h"
#include "server/ServerOptions.h"
#include "server/activities/Activities.h"
#include "server/core/Rules.h"

namespace ironshoal::server {
namespace {

/// The rows of the activity table.
enum Kind {
    GROWTH_PLAN = 1,
    LEVEL_RACE,
    ALLIANCE_TOP_UP,
    FIRST_PURCHASE,
    TOP_UP,
    DOUBLE_SIGN_IN,
    STAR_HUNT,
    DOUBLE_EXPERIENCE,
    SALE_95,
    SALE_90,
    SALE_85,
    SALE_80,
    SALE_75,
    SALE_70,
    TEN_DAY_SIGN_IN = 18,
    VIP_SIGN_IN,
    DIAMOND_DRAW = 21,
    SALVAGE_EXCHANGE,
    TIME_CUTS,
    DONATION_DRIVE,
    GREAT_HAUL,
};

constexpr std::array ENDLESS{TEN_DAY_SIGN_IN, VIP_SIGN_IN, FIRST_PURCHASE, GROWTH_PLAN};

struct Slot {
    Kind kind;
    /// Of the season, from 0.
    int firstDay;
    int days;
    /// Of the first day. Every run ends at a midnight.
    int openingHour = 12;
};

/// The programme repeats after a season, and the first season begins with the world.
constexpr int SEASON_DAYS = 28;
constexpr Slot SEASON[]{
    {LEVEL_RACE, 0, SEASON_DAYS, 0},
    {STAR_HUNT, 0, SEASON_DAYS, 0},
    {TOP_UP, 0, 7, 0},
    {DIAMOND_DRAW, 1, 3},
    {DOUBLE_EXPERIENCE, 2, 3},
    {SALE_95, 3, 2},
    {TIME_CUTS, 4, 4},
    {SALVAGE_EXCHANGE, 5, 7},
    {DOUBLE_SIGN_IN, 7, 3, 0},
    {SALE_90, 8, 2},
    {GREAT_HAUL, 9, 14},
    {DONATION_DRIVE, 10, 3},
    {ALLIANCE_TOP_UP, 11, 7},
    {SALE_85, 13, 2},
    {DOUBLE_EXPERIENCE, 16, 3},
    {SALE_80, 17, 2},
    {TIME_CUTS, 18, 4},
    {SALVAGE_EXCHANGE, 19, 7},
    {DOUBLE_SIGN_IN, 21, 3, 0},
    {SALE_75, 22, 2},
    {DONATION_DRIVE, 24, 3},
    {SALE_70, 26, 2},
};

/// The sample world opens with a week in which every other kind runs too.
constexpr int FESTIVAL_DAYS = 7;
constexpr std::array FESTIVAL{DIAMOND_DRAW, SALVAGE_EXCHANGE, GREAT_HAUL,     TIME_CUTS,      DOUBLE_EXPERIENCE,
                              SALE_80,      DOUBLE_SIGN_IN,   DONATION_DRIVE, ALLIANCE_TOP_UP};

constexpr int WARNING_TIME = HOUR;
/// The runs' ids lie above this, since the charge ranking is asked for by its sid in the place of an id.
constexpr int RUN_IDS = 1000;

constexpr int SEASON_TITLE = 620100;
constexpr int SEASON_BODY = 620101;

struct Programme {
    static constexpr auto KIND = "programme";
    int foundingDay = 0;
    STORED_FIELDS(foundingDay)
};

/// Two runs of one kind never overlap, and all the sales are of one kind.
void list(Context& world, Kind kind, Timestamp start, int duration) {
    const ActivityRow& row = world.tables().activity_config.at(kind);
    auto& listed = world.store().edit<Activities>().listed;
    const auto clashes = [&](const Activity& other) {
        return rowOf(world, other).windowclass == row.windowclass && other.runsAt(start);
    };
    if (std::ranges::none_of(listed, clashes)) {
        listed.push_back({kind, RUN_IDS + world.store().nextNumber("activities"), start, duration});
    }
}

void listToday(Context& world) {
    const int today = dayOf(world.now());
    const int seasonDay = (today - world.store().read<Programme>().foundingDay) % SEASON_DAYS;
    for (const Slot& slot : SEASON) {
        if (slot.firstDay == seasonDay) {
            const int opening = slot.openingHour * HOUR;
            list(world, slot.kind, startOfDay(today) + opening, slot.days * DAY - opening);
        }
    }
    if (seasonDay == 0) {
        publishNotice(world, world.text(SEASON_TITLE), world.text(SEASON_BODY));
    }
}

void openProgramme(Context& world) {
    const Timestamp midnight = startOfDay(dayOf(world.now()));
    world.store().edit<Programme>().foundingDay = dayOf(world.now());
    world.store().edit<Activities>().announcedUntil = world.now();
    for (const Kind kind : ENDLESS) {
        list(world, kind, midnight, 0);
    }
    listToday(world);
    if (world.options().sample) {
        for (const Kind kind : FESTIVAL) {
            list(world, kind, midnight, FESTIVAL_DAYS * DAY);
        }
    }
}

/// Calls `visit(news, time)` for all that is still to be told of a run.
void forUntoldNews(const Activities& activities, const Activity& activity, const auto& visit) {
    const auto offer = [&](ActivityNews news, Timestamp time) {
        if (time > activities.announcedUntil) {
            visit(news, time);
        }
    };
    offer(ActivityNews::Began, activity.start);
    if (activity.duration != 0) {
        offer(ActivityNews::EndsSoon, activity.start + activity.duration - WARNING_TIME);
        offer(ActivityNews::Ended, activity.start + activity.duration);
    }
}

Due nextNews(const Context& world) {
    const auto& activities = world.store().read<Activities>();
    Due due;
    for (const Activity& activity : activities.listed) {
        forUntoldNews(activities, activity, [&](ActivityNews, Timestamp time) { due = earliest(due, time); });
    }
    return due;
}

void tellNews(Context& world) {
    auto& activities = world.store().edit<Activities>();
    for (const Activity& activity : activities.listed) {
        forUntoldNews(activities, activity, [&](ActivityNews news, Timestamp time) {
            if (time <= world.now()) {
                broadcastActivityNews(world, news, activity);
            }
        });
    }
    activities.announcedUntil = world.now();
    std::erase_if(activities.listed, [&](const Activity& activity) {
        return activity.start < world.now() && !activity.runsAt(world.now());
    });
}

/// The timer for the news may come before or after this one, so what begins at this very moment is told here.
void beginDay(Context& world) {
    tellNews(world);
    const auto& listed = world.store().edit<Activities>().listed;
    const auto old = listed.size();
    listToday(world);
    for (const Activity& activity : std::span(listed).subspan(old)) {
        if (activity.runsAt(world.now())) {
            broadcastActivityNews(world, ActivityNews::Began, activity);
        }
    }
}

} // namespace

void addProgrammeRules(Rules& rules) {
    rules.onNewWorld(openProgramme);
    rules.onNewWorldDay(beginDay);
    rules.onWorldTimer(nextNews, tellNews);
}

} // namespace ironshoal::server
