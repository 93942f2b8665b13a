/*
 * Tells which activities run at the moment and what they change for everyone, and pushes news of
 * them to those online. The runs lie in one `Activities` record of the store, and a run's `sid`
 * leads to the table row that says what it offers. The factors, cuts and tokens rest on the first
 * running row that matches, and fall back to a value that changes nothing when there is none.
 */
#include "server/activities/Activities.h"

#include "app/config/GameTables.h"

namespace ironshoal::server {
namespace {

// The member pointer lets one search serve both `type` and `className`. The first match in the
// list's order wins, so runs that overlap do not add up. A run that starts at 100 and lasts 50
// counts at 149 but no longer at 150.
template <class Column>
const ActivityRow* runningRow(const Context& context, Column ActivityRow::*column, Column wanted) {
    for (const Activity& activity : context.store().read<Activities>().listed) {
        const ActivityRow& row = rowOf(context, activity);
        if (row.*column == wanted && activity.runsAt(context.now())) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

const Activity& runningActivity(const Context& context, int id) {
    const auto& listed = context.store().read<Activities>().listed;
    const auto found = std::ranges::find(listed, id, &Activity::id);
    // An unknown id and a run that is over or yet to begin get the same refusal.
    require(found != listed.end() && found->runsAt(context.now()), Result::ActivityNotRunning);
    return *found;
}

const ActivityRow& rowOf(const Context& context, const Activity& activity) {
    return context.tables().activity_config.at(activity.sid);
}

const ActivityRow* runningService(const Context& context, ActivityService service) {
    return runningRow(context, &ActivityRow::type, service);
}

double activityFactor(const Context& context, ActivityService service) {
    const ActivityRow* row = runningService(context, service);
    return row ? row->factor : 1;
}

double timeCut(const Context& context, EffectType effect) {
    const ActivityRow* row = runningService(context, ADVANCE_ACTIVITY);
    // The table holds percent: an entry of 20 gives 0.2, the part to take off and not the factor
    // that remains.
    return row && row->timeCuts.contains(effect) ? row->timeCuts.at(effect) / 100.0 : 0;
}

int campaignExperienceFactor(const Context& context) {
    return runningRow(context, &ActivityRow::className, ActivityClass::Activity) ? 2 : 1;
}

std::vector<SidCount> salvageFrom(const Context& context, int islandLevel) {
    constexpr int LEAST_TOKENS = 4;
    if (!runningRow(context, &ActivityRow::className, ActivityClass::MapPropActivity)) {
        return {};
    }
    // The division drops the remainder, so level 4 and level 5 both bring 4 + 2 = 6 tokens.
    return {{ITEM_SALVAGE_TOKEN, LEAST_TOKENS + islandLevel / 2}};
}

void writeActivity(ByteBuffer& out, const Activity& activity, Timestamp now) {
    out.writeShort(activity.sid).writeInt(activity.id).writeBoolean(activity.runsAt(now));
    out.writeInt(activity.start).writeInt(activity.duration);
}

void broadcastActivityNews(Context& context, ActivityNews news, const Activity& activity) {
    for (const int id : context.onlineCommanders()) {
        ByteBuffer& out = context.as(id).push(Channel::Activity);
        out.writeByte(static_cast<int>(news)).writeShort(activity.sid).writeInt(activity.id);
    }
}

void publishNotice(Context& context, std::string title, std::string body) {
    constexpr std::size_t KEPT = 10;
    constexpr int NEW_NOTICE = 4;
    auto& notices = context.store().edit<Notices>().all;
    notices.push_back({context.store().nextNumber("notices"), std::move(title), std::move(body), context.now()});
    // Notices are added one at a time at the end, so dropping the first one is enough to keep the
    // newest ten.
    if (notices.size() > KEPT) {
        notices.erase(notices.begin());
    }
    for (const int id : context.onlineCommanders()) {
        // The push carries no text; title and body travel only with the list of notices.
        context.as(id).push(Channel::System).writeByte(NEW_NOTICE);
    }
}

} // namespace ironshoal::server
