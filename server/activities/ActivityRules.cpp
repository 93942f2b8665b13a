/*
 * Connects activities and notices to the server's rules. A request about a run goes through
 * `serve`, which finds the run and picks a function from `SERVICES` by the run's kind and the
 * request's type. Deeds are counted into the commander's `Participation` as they happen, and the
 * claims later measure their goals against those counts. A daily rule drops the progress of runs
 * that have left the list.
 */
#include "server/Domains.h"

#include "server/activities/Participation.h"
#include "server/buffs/ChargeRanking.h"
#include "server/core/Rules.h"
#include "server/player/Assets.h"

#include <limits>

namespace ironshoal::server {
namespace {

enum ActivityRequest { LIST_ACTIVITIES = 1, CLAIM, DETAILS, LIVE_DATA, ACT };
enum NoticeRequest { LIST_NOTICES = 1 };

constexpr int GIFT_CODES_TITLE = 604002;
constexpr int GIFT_CODES_BODY = 604003;

void listActivities(Context& context) {
    writeList(context.reply(), context.store().read<Activities>().listed,
              [&](ByteBuffer& out, const Activity& activity) { writeActivity(out, activity, context.now()); });
}

/// The requests share their types, and only the kind of the run that they name tells what follows its id.
struct Service {
    ActivityClass kind;
    ActivityRequest request;
    // Gets a run that is already known to be on, with the request read up to just after the run's
    // id.
    void (*serve)(Context&, const Activity&);
};

// A pair that has no entry here is refused by `serve`, for example DETAILS for a `GrowActivity`.
// The first match counts, so each pair should stand here once.
constexpr Service SERVICES[]{
    {ActivityClass::GrowActivity, CLAIM, claimGrowth},
    {ActivityClass::BattleActivity, CLAIM, claimStars},
    {ActivityClass::GeneralSignAcitivity, CLAIM, claimSignIn},
    {ActivityClass::VipSignAcitivity, CLAIM, claimVipSignIn},
    {ActivityClass::AccumulatedRechargeActivity, DETAILS, tellTopUpSteps},
    {ActivityClass::AccumulatedRechargeActivity, LIVE_DATA, tellTopUpProgress},
    {ActivityClass::AccumulatedRechargeActivity, CLAIM, claimTopUp},
    {ActivityClass::FarmActivity, LIVE_DATA, tellHaul},
    {ActivityClass::FarmActivity, CLAIM, claimHaul},
    {ActivityClass::DiamondLuckyActivity, LIVE_DATA, tellDraws},
    {ActivityClass::DiamondLuckyActivity, ACT, drawDiamonds},
    {ActivityClass::MapPropActivity, DETAILS, tellOffers},
    {ActivityClass::MapPropActivity, ACT, exchangeTokens},
};

void serve(Context& context, ActivityRequest request) {
    // The id has to be read first, because the chosen function goes on reading where this leaves
    // off.
    const int id = context.request().readInt();
    // This request carries a sid where the others carry a run's id, so it must be answered before
    // `runningActivity` takes the number for an id.
    if (request == LIVE_DATA && id == CHARGE_RANKING_SID) {
        replyWithChargeRanking(context);
        return;
    }
    const Activity& run = runningActivity(context, id);
    const auto service = std::ranges::find_if(SERVICES, [&](const Service& entry) {
        return entry.kind == rowOf(context, run).className && entry.request == request;
    });
    require(service != std::end(SERVICES));
    service->serve(context, run);
}

/// Changes the commander's progress in each running activity of a kind.
void advanceIn(Context& context, ActivityClass kind, const std::function<void(Progress&)>& change) {
    // Each matching run gets the change, so one purchase counts for the commander's own top-up run
    // and for the alliance's if both are on. The index creates the progress entry at the first
    // deed.
    for (const Activity& run : context.store().read<Activities>().listed) {
        if (rowOf(context, run).className == kind && run.runsAt(context.now())) {
            change(context.state<Participation>().runs[run.id]);
        }
    }
}

/// Stops at the most that the wire can carry.
void accumulate(int& total, std::int64_t amount) {
    // The sum is made in 64 bits and only then cut: 2'147'483'000 + 1'000 would not fit an `int`
    // and becomes 2'147'483'647.
    total = static_cast<int>(std::min<std::int64_t>(total + amount, std::numeric_limits<int>::max()));
}

void countDeed(Context& context, const Deed& deed) {
    if (deed.kind == DeedKind::Recharged) {
        advanceIn(context, ActivityClass::AccumulatedRechargeActivity,
                  [&](Progress& progress) { accumulate(progress.charged, deed.amount); });
    } else if (deed.kind == DeedKind::Gathered) {
        // The deed names the resource, while the tallies and the goals go by the building that
        // yields it.
        const BuildingKind source = sourceBuilding(static_cast<Resource>(deed.subject));
        advanceIn(context, ActivityClass::FarmActivity,
                  [&](Progress& progress) { accumulate(progress.gathered[source], deed.amount); });
    }
}

void forgetEndedRuns(Context& context) {
    const auto& listed = context.store().read<Activities>().listed;
    // Goes by the list and not by `runsAt`, so an ended run keeps its progress for as long as it
    // is listed. A later run has another id and starts from nothing.
    std::erase_if(context.state<Participation>().runs,
                  [&](const auto& entry) { return std::ranges::count(listed, entry.first, &Activity::id) == 0; });
}

void developSample(Context& context) {
    // On the commander's own ladder, 670 has earned the steps of 160 and 600 but not that of 1500,
    // and none is marked as taken.
    advanceIn(context, ActivityClass::AccumulatedRechargeActivity, [](Progress& progress) { progress.charged = 670; });
    advanceIn(context, ActivityClass::FarmActivity, [](Progress& progress) {
        progress.gathered = {{BUILD_METAIL, 25'400'000}, {BUILD_OIL, 8'150'000}, {BUILD_TI, 3'600'000}};
        // These are bits, not counts: 1 marks the first goal as taken.
        progress.goalsTaken = {{BUILD_METAIL, 1}};
    });
    // Enough for a trade of 200 tokens, but not for the one of 800.
    grant(context, {.items = {{ITEM_SALVAGE_TOKEN, 260}}});
}

void listNotices(Context& context) {
    // Notices go out in the order in which they are stored, the oldest first.
    writeList(context.reply(), context.store().read<Notices>().all, [](ByteBuffer& out, const Notice& notice) {
        out.writeInt(notice.id).writeUTF(notice.title).writeUTF(notice.body).writeInt(notice.date);
    });
}

void publishGiftCodes(Context& world) {
    publishNotice(world, world.text(GIFT_CODES_TITLE), world.text(GIFT_CODES_BODY));
}

} // namespace

void addActivityRules(Rules& rules) {
    rules.on(Port::Activity, LIST_ACTIVITIES, listActivities);
    // The four types share `serve`, and each handler captures its own type by value because the
    // loop variable does not outlive its pass. The list stands apart, since its request names no
    // run.
    for (const ActivityRequest request : {CLAIM, DETAILS, LIVE_DATA, ACT}) {
        rules.on(Port::Activity, request, [request](Context& context) { serve(context, request); });
    }
    rules.on(Port::Notice, LIST_NOTICES, listNotices);
    rules.onNewWorld(publishGiftCodes);
    rules.onDeed(countDeed);
    rules.onNewDay(forgetEndedRuns);
    rules.onSample(developSample);
}

} // namespace ironshoal::server
