#include "server/Domains.h"

#include "server/activities/Activities.h"
#include "server/buffs/ChargeRanking.h"
#include "server/core/Rules.h"

namespace ironshoal::server {
namespace {

enum ActivityRequest { LIST_ACTIVITIES = 1, LIVE_DATA = 4 };
enum NoticeRequest { LIST_NOTICES = 1 };

constexpr int GIFT_CODES_TITLE = 604002;
constexpr int GIFT_CODES_BODY = 604003;

void listActivities(Context& context) {
    writeList(context.reply(), context.store().read<Activities>().listed,
              [&](ByteBuffer& out, const Activity& activity) { writeActivity(out, activity, context.now()); });
}

void tellLiveData(Context& context) {
    require(context.request().readInt() == CHARGE_RANKING_SID, Result::NotFound);
    replyWithChargeRanking(context);
}

void listNotices(Context& context) {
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
    rules.on(Port::Activity, LIVE_DATA, tellLiveData);
    rules.on(Port::Notice, LIST_NOTICES, listNotices);
    rules.onNewWorld(publishGiftCodes);
}

} // namespace ironshoal::server
