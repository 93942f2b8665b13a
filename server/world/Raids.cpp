#include "server/world/Raids.h"

#include "server/Domains.h"
#include "server/ServerOptions.h"
#include "server/core/Rules.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"
#include "server/world/Assault.h"

namespace ironshoal::server {
namespace {

constexpr int FIRST_RAIDED_LEVEL = 8;
constexpr int SHORTEST_PEACE = 90 * MINUTE;
constexpr int LONGEST_PEACE = 3 * HOUR;
/// Long enough to raise a defence or a shield.
constexpr int WARNING_TIME = 10 * MINUTE;
/// Raiders are this many levels below their prey at most, and never above.
constexpr int LEVEL_SPREAD = 6;
constexpr int RAIDER_FLEET = 1;

struct Raid {
    static constexpr auto KIND = "raid";
    /// When the raider arrives, or with none on the way, when the next sets out.
    Due due;
    int raiderId = 0;
    Cell target;
    STORED_FIELDS(due, raiderId, target)
};

void planRaid(Context& context) {
    if (context.options().raids && !context.peek<Raid>().due && context.peek<Profile>().level >= FIRST_RAIDED_LEVEL) {
        context.state<Raid>().due = context.now() + context.dice().between(SHORTEST_PEACE, LONGEST_PEACE);
    }
}

void strike(Context& context, const Raid& raid) {
    removeWarning(context, raid.raiderId, RAIDER_FLEET);
    const MapNode base = baseOf(context, context.id());
    if (base.cell == raid.target && !base.isShielded && !isFriendly(context, raid.raiderId)) {
        Context& raider = context.as(raid.raiderId);
        settle(raider, playOut(raider, findRival(context, raid.raiderId)->army, base));
    }
}

/// Nobody sets out against a commander who is away: their next login plans the next raid.
void advanceRaid(Context& context) {
    const Raid raid = std::exchange(context.state<Raid>(), {});
    if (raid.raiderId != 0) {
        strike(context, raid);
    } else if (context.isOnline() && !baseOf(context, context.id()).isShielded) {
        launchRaid(context);
    }
    if (context.isOnline()) {
        planRaid(context);
    }
}

} // namespace

void launchRaid(Context& context) {
    const MapNode base = baseOf(context, context.id());
    std::vector<const Rival*> raiders;
    for (const Rival& rival : rivals(context)) {
        if (rival.level <= base.level && rival.level >= base.level - LEVEL_SPREAD && !isFriendly(context, rival.id)) {
            raiders.push_back(&rival);
        }
    }
    if (raiders.empty() || context.peek<Raid>().raiderId != 0) {
        return;
    }
    const Rival& raider = *context.dice().pick(raiders);
    const Timestamp arrival = context.now() + WARNING_TIME;
    context.state<Raid>() = {arrival, raider.id, base.cell};
    addWarning(context, {raider.id, RAIDER_FLEET, base.cell, raider.name, base.name, arrival});
}

void addRaidRules(Rules& rules) {
    rules.onLogin(planRaid);
    rules.onDeed([](Context& context, const Deed& deed) {
        if (deed.kind == DeedKind::ReachedLevel) {
            planRaid(context);
        }
    });
    rules.onTimer([](const Context& context) { return context.peek<Raid>().due; }, advanceRaid);
}

} // namespace ironshoal::server
