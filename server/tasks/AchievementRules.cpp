/*
 * Keeps each commander's progress on the achievements and pays diamonds for the stages reached.
 * Progress moves in two ways: stepOf turns a deed into an amount to add, while standingIn measures
 * a state such as a level, and review raises progress to it. Both pass through advance, which
 * changes the stored record and pushes it to the client. A claim pays for one stage at a time. The
 * records are looked up with at, so begin has to create them before a commander's deeds, logins or
 * claims come in.
 */
#include "server/Domains.h"

#include "app/config/GameTables.h"
#include "server/alliance/Alliance.h"
#include "server/army/Campaign.h"
#include "server/buildings/Buildings.h"
#include "server/core/Rules.h"
#include "server/player/Assets.h"
#include "server/player/Profile.h"
#include "server/social/Friends.h"
#include "server/tasks/Tasks.h"

namespace ironshoal::server {
namespace {

enum AchievementRequest { CLAIM = 1 };

/// The rows of the table.
enum AchievementSid {
    NO_ACHIEVEMENT = 0,
    COMMANDER_LEVEL,
    LEADERSHIP,
    BASE_LEVEL,
    METAL_HAULED,
    OIL_HAULED,
    TITANIUM_HAULED,
    BASES_BEATEN,
    ISLANDS_TAKEN,
    CHAPTER_CLEARED,
    BATTLES_WON,
    ARENA_WINS,
    MECHAS_PRODUCED,
    MECHAS_DESTROYED,
    CONTRIBUTION,
    FRIENDS,
    VIP_LEVEL,
    DONATIONS,
};

// Left at its defaults, a step names no achievement and advance drops it. A deed without an amount
// of its own counts as one.
struct Step {
    AchievementSid achievement = NO_ACHIEVEMENT;
    std::int64_t amount = 1;
};

AchievementSid haulOf(Resource resource) {
    switch (resource) {
    case Resource::Metal: return METAL_HAULED;
    case Resource::Oil: return OIL_HAULED;
    case Resource::Titanium: return TITANIUM_HAULED;
    default: return NO_ACHIEVEMENT;
    }
}

/// For the achievements that count deeds.
Step stepOf(const Deed& deed) {
    switch (deed.kind) {
    case DeedKind::Gathered:
    // The subject is read as a Resource here and as an IslandKind for WonAttack, so its meaning
    // hangs on the kind of deed.
    case DeedKind::Plundered: return {haulOf(Resource{deed.subject}), deed.amount};
    case DeedKind::WonAttack: return {IslandKind{deed.subject} == IslandKind::Base ? BASES_BEATEN : ISLANDS_TAKEN};
    case DeedKind::WonBattle: return {BATTLES_WON};
    case DeedKind::WonInArena: return {ARENA_WINS};
    case DeedKind::Produced: return {MECHAS_PRODUCED, deed.amount};
    case DeedKind::DestroyedMechas: return {MECHAS_DESTROYED, deed.amount};
    case DeedKind::Donated: return {DONATIONS};
    default: return {};
    }
}

int contributionOf(const Context& context) {
    const Alliance* alliance = allianceOf(context);
    if (!alliance) {
        return 0;
    }
    const auto self = std::ranges::find(alliance->members, context.id(), &Member::id);
    return self == alliance->members.end() ? 0 : self->contribution;
}

/// For the achievements that measure a state of things; 0 for the others.
std::int64_t standingIn(const Context& context, const AchievementRow& row, std::size_t stage) {
    switch (row.sid) {
    case COMMANDER_LEVEL: return context.peek<Profile>().level;
    case LEADERSHIP: return context.peek<Profile>().leadership;
    case BASE_LEVEL: return context.peek<Buildings>().highestLevel(BUILD_BASECENTER);
    case CHAPTER_CLEARED:
        // The chapter asked for changes with the stage. Once the last stage is taken, stage is one
        // past the end: with three chapters, stage 3 still reads index 2.
        return isChapterCleared(context, std::stoi(row.namevalue.at(std::min(stage, row.namevalue.size() - 1))));
    case CONTRIBUTION: return contributionOf(context);
    case FRIENDS: return std::ssize(context.peek<Friends>().friends);
    case VIP_LEVEL: return context.peek<Profile>().vipLevel;
    default: return 0;
    }
}

void advance(Context& context, int sid, std::int64_t amount) {
    // Differences of zero or less stop here, so review can pass them on unchecked, and nothing is
    // pushed when nothing has changed.
    if (sid != NO_ACHIEVEMENT && amount > 0) {
        context.state<Achievements>().bySid.at(sid).progress += amount;
        pushAchievement(context, sid);
    }
}

/// Progress never falls: the best standing so far counts.
void review(Context& context) {
    for (const AchievementRow& row : context.tables().achievement_config) {
        const Achievement held = context.peek<Achievements>().bySid.at(row.sid);
        // With progress 5, a standing of 7 adds 2, and a standing of 4 gives -1 and is ignored.
        // Rows that count deeds have a standing of 0 and so stay as they are.
        advance(context, row.sid, standingIn(context, row, held.stage) - held.progress);
    }
}

void hear(Context& context, const Deed& deed) {
    if (deed.kind != DeedKind::Yielded) {
        const Step step = stepOf(deed);
        advance(context, step.achievement, step.amount);
        // A deed may also have moved a level or another standing, so all rows are measured again,
        // whatever the deed was.
        review(context);
    }
}

void claim(Context& context) {
    const AchievementRow& row =
        existing(context.tables().achievement_config.find(context.request().readUnsignedShort()));
    Achievement& held = context.state<Achievements>().bySid.at(row.sid);
    // The stage is both the number of rewards taken and the index of the next one. This check
    // comes first because it keeps the lookups in target within range: with three targets, stage 3
    // is refused here.
    require(held.stage < std::ssize(row.target), Result::AlreadyTaken);
    require(held.progress >= row.target.at(held.stage), Result::NotEarned);
    // Paid before the stage goes up, since the stage still selects the reward.
    grant(context, {.diamonds = row.reward.at(held.stage)});
    ++held.stage;
    if (row.isbool) {
        // Set directly, because advance could only raise it. Where the standing depends on the
        // stage, as for CHAPTER_CLEARED, progress has to fall back if the next chapter is not
        // cleared yet.
        held.progress = standingIn(context, row, held.stage);
        context.bookedByClient([&] { pushAchievement(context, row.sid); });
    }
}

void begin(Context& context) {
    for (const AchievementRow& row : context.tables().achievement_config) {
        context.state<Achievements>().bySid[row.sid] = {};
    }
}

void developSample(Context& context) {
    // Each pair is progress, then stages taken. Rows with progress 0 measure a standing, which the
    // next review fills in.
    const std::map<int, Achievement> career{
        {COMMANDER_LEVEL, {0, 2}},    {LEADERSHIP, {0, 2}},         {BASE_LEVEL, {0, 2}},
        {METAL_HAULED, {38'200'000}}, {OIL_HAULED, {27'500'000}},   {TITANIUM_HAULED, {19'100'000}},
        {BASES_BEATEN, {12, 1}},      {ISLANDS_TAKEN, {44, 1}},     {BATTLES_WON, {131, 1}},
        {ARENA_WINS, {37}},           {MECHAS_PRODUCED, {2450, 2}}, {MECHAS_DESTROYED, {3870, 2}},
        {VIP_LEVEL, {0, 3}},          {DONATIONS, {86, 1}}};
    for (const auto& [sid, achievement] : career) {
        context.state<Achievements>().bySid[sid] = achievement;
    }
}

} // namespace

void addAchievementRules(Rules& rules) {
    rules.on(Port::Achievement, CLAIM, claim);
    rules.onDeed(hear);
    // Catches standings that moved without a deed being heard.
    rules.onLogin(review);
    rules.onNewCommander(begin);
    rules.onSample(developSample);
}

} // namespace ironshoal::server
