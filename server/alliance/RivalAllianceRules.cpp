/// The computer's commanders in alliances: they found them, answer applications, apply to people's and sign in.
#include "server/Domains.h"

#include "app/config/GameTables.h"
#include "server/alliance/Alliance.h"
#include "server/core/Rules.h"
#include "server/player/Directory.h"
#include "server/player/Status.h"

namespace ironshoal::server {
namespace {

constexpr int ALLIANCE_COUNT = 23;
/// Every third rival stays independent, so that there are always some to apply.
constexpr int INDEPENDENT_EVERY = 3;
/// How many alliances up or down from those of their own strength a rival may end up.
constexpr int SCATTER = 3;

constexpr int ANSWER_DELAY = 20;
constexpr int FIRST_CALL_DELAY = 15;
constexpr int CALL_INTERVAL = 5 * MINUTE;
/// A call that finds nobody to send, or no room, waits twice as long for the next, up to 32 intervals: on a world whose
/// rivals are all taken, thousands of leaders would otherwise each call every five minutes, whether anyone is online
/// or not, and a start after a day off would have their three hundred calls each to make up before it listens.
constexpr int MOST_DOUBLINGS = 5;
/// Rivals stop calling at so many unanswered applications, and leave so many places to people.
constexpr int CROWD = 5;

constexpr int TEXT_FIRST_NAME = 618200;
constexpr int TEXT_SAMPLE_NAME = TEXT_FIRST_NAME + ALLIANCE_COUNT;
constexpr int TEXT_FIRST_DECLARATION = 618100;
constexpr int DECLARATION_COUNT = 5;
constexpr int TEXT_ANNOUNCEMENT = 618105;

/// When the next rival asks to join the alliance that this commander leads.
struct Recruiting {
    static constexpr auto KIND = "recruiting";
    Timestamp nextCall = 0;
    /// The calls in a row that found nobody.
    int idleCalls = 0;
    STORED_FIELDS(nextCall, idleCalls)
};

bool isRival(int id) {
    return id < FIRST_HUMAN_ID;
}

/// Outside any alliance, and has not applied to one.
bool isIndependent(const Context& context, const Rival& rival) {
    const auto& membership = context.store().read<Membership>(rival.id);
    return membership.allianceId == 0 && membership.applications.empty();
}

bool hasIndependents(const Context& context) {
    return std::ranges::any_of(rivals(context), [&](const Rival& rival) { return isIndependent(context, rival); });
}

/// The independent rivals, the nearest to a level first.
std::vector<int> independents(const Context& context, int level) {
    std::vector<int> ids;
    for (const Rival& rival : rivals(context)) {
        if (isIndependent(context, rival)) {
            ids.push_back(rival.id);
        }
    }
    std::ranges::stable_sort(ids, {}, [&](int id) { return std::abs(findRival(context, id)->level - level); });
    return ids;
}

void signRivalsIn(Alliance& alliance) {
    alliance.daily[SIGN_INS] = std::ranges::count_if(alliance.members, isRival, &Member::id);
}

/// Gives a new alliance the officers, contributions and sciences of one that has been about for a while.
void season(const Context& context, Alliance& alliance, int level, Dice& dice) {
    constexpr int MEMBERS_PER_OFFICER = 5;
    constexpr int CONTRIBUTION_PER_LEVEL = 60;
    alliance.level = level;
    alliance.announcement = context.text(TEXT_ANNOUNCEMENT);
    for (const TeamScienceRow& row : context.tables().teamScience_config) {
        const int reached = row.sid == LEVEL_SCIENCE ? level : dice.between(level / 2, level);
        alliance.sciences[row.sid] = {reached, dice.between(0, row.maxPoint.at(reached) - 1)};
    }
    for (int index = 0; Member & member : alliance.members) {
        member.contribution = dice.between(level, level * CONTRIBUTION_PER_LEVEL);
        if (index++ % MEMBERS_PER_OFFICER == 1) {
            member.position = Position::Officer;
        }
    }
    signRivalsIn(alliance);
}

/// The rivals' ids, strongest first, for each alliance.
std::vector<std::vector<int>> drawRosters(Dice& dice) {
    std::vector<std::vector<int>> rosters(ALLIANCE_COUNT);
    for (int id = 1; id <= RIVAL_COUNT; ++id) {
        if (id % INDEPENDENT_EVERY != 0) {
            const int peers = (id - 1) * ALLIANCE_COUNT / RIVAL_COUNT;
            rosters.at(std::clamp(peers + dice.between(-SCATTER, SCATTER), 0, ALLIANCE_COUNT - 1)).push_back(id);
        }
    }
    std::erase(rosters, std::vector<int>{});
    return rosters;
}

void foundRivalAlliances(Context& world) {
    Dice dice{world.seed(), TEXT_FIRST_NAME};
    for (int index = 0; const auto& roster : drawRosters(dice)) {
        Alliance& alliance = foundAlliance(world.as(roster.front()), world.text(TEXT_FIRST_NAME + index),
                                           world.text(TEXT_FIRST_DECLARATION + index % DECLARATION_COUNT),
                                           index % 2 == 0 ? JoinMode::ByApproval : JoinMode::Open);
        for (const int id : std::span(roster).subspan(1)) {
            if (alliance.room() > 0) {
                admit(world.as(id), alliance);
            }
        }
        season(world, alliance, ALLIANCE_COUNT - index++, dice);
    }
}

void signAllRivalsIn(Context& world) {
    for (const int id : world.store().ids<Alliance>()) {
        signRivalsIn(world.store().edit<Alliance>(id));
    }
}

/// The first alliance that the commander has applied to whose leader is the computer's.
std::optional<int> awaitedAlliance(const Context& context) {
    for (const int id : context.peek<Membership>().applications) {
        if (isRival(context.store().read<Alliance>(id).leaderId())) {
            return id;
        }
    }
    return std::nullopt;
}

Due whenAnswered(const Context& context) {
    return awaitedAlliance(context) ? Due(context.peek<Membership>().appliedAt + ANSWER_DELAY) : std::nullopt;
}

void answerApplication(Context& context) {
    if (const auto id = awaitedAlliance(context)) {
        Alliance& alliance = context.store().edit<Alliance>(*id);
        if (alliance.room() > 0) {
            acceptApplication(context, alliance);
        } else {
            dropApplication(context, alliance);
        }
    }
}

void startRecruiting(Context& context, const Deed& deed) {
    if (deed.kind == DeedKind::JoinedAlliance) {
        context.state<Recruiting>() = {.nextCall = context.now() + FIRST_CALL_DELAY};
    }
}

Due whenRivalCalls(const Context& context) {
    const Alliance* alliance = allianceOf(context);
    const Timestamp due = context.peek<Recruiting>().nextCall;
    return alliance && alliance->leaderId() == context.id() && due > 0 ? Due(due) : std::nullopt;
}

void receiveRival(Context& context) {
    auto& recruiting = context.state<Recruiting>();
    const Alliance* seen = allianceOf(context);
    if (!seen || std::ssize(seen->applicants) >= CROWD || seen->room() <= CROWD || !hasIndependents(context)) {
        recruiting.nextCall = context.now() + (CALL_INTERVAL << std::min(recruiting.idleCalls, MOST_DOUBLINGS));
        ++recruiting.idleCalls;
        return;
    }
    recruiting = {.nextCall = context.now() + CALL_INTERVAL};
    auto callers = independents(context, cardOf(context, context.id()).level);
    callers.resize(std::min<std::size_t>(callers.size(), CROWD));
    Context& caller = context.as(context.dice().pick(callers));
    if (Alliance& alliance = ownAlliance(context); alliance.joinMode == JoinMode::Open) {
        admit(caller, alliance);
    } else {
        fileApplication(caller, alliance);
    }
}

void leadSampleAlliance(Context& context) {
    constexpr int LEVEL = 6;
    constexpr int COMPANIONS = 16;
    Alliance& alliance = foundAlliance(context, context.text(TEXT_SAMPLE_NAME), context.text(TEXT_FIRST_DECLARATION),
                                       JoinMode::ByApproval);
    const auto callers = independents(context, cardOf(context, context.id()).level);
    for (int index = 0; index < COMPANIONS + CROWD && index < std::ssize(callers); ++index) {
        (index < COMPANIONS ? admit : fileApplication)(context.as(callers.at(index)), alliance);
    }
    Dice dice{context.seed(), TEXT_SAMPLE_NAME};
    season(context, alliance, LEVEL, dice);
    alliance.member(context.id()).contribution = 420;
    setStatus(context, LEGION_CONTRIBUTION, 180);
}

} // namespace

void addRivalAllianceRules(Rules& rules) {
    rules.onNewWorld(foundRivalAlliances);
    rules.onNewWorldDay(signAllRivalsIn);
    rules.onTimer(whenAnswered, answerApplication);
    rules.onDeed(startRecruiting);
    rules.onTimer(whenRivalCalls, receiveRival);
    rules.onSample(leadSampleAlliance);
}

} // namespace ironshoal::server
