#include "server/activities/Activities.h"

#include "app/config/GameTables.h"

namespace ironshoal::server {

const ActivityRow* runningService(const Context& context, ActivityService service) {
    for (const Activity& activity : context.store().read<Activities>().listed) {
        const ActivityRow& row = context.tables().activity_config.at(activity.sid);
        if (row.type == service && activity.runsAt(context.now())) {
            return &row;
        }
    }
    return nullptr;
}

double activityFactor(const Context& context, ActivityService service) {
    const ActivityRow* row = runningService(context, service);
    return row ? row->factor : 1;
}

double timeCut(const Context& context, EffectType effect) {
    const ActivityRow* row = runningService(context, ADVANCE_ACTIVITY);
    return row && row->timeCuts.contains(effect) ? row->timeCuts.at(effect) / 100.0 : 0;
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
    if (notices.size() > KEPT) {
        notices.erase(notices.begin());
    }
    for (const int id : context.onlineCommanders()) {
        context.as(id).push(Channel::System).writeByte(NEW_NOTICE);
    }
}

} // namespace ironshoal::server
