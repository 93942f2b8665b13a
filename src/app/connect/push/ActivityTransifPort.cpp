/*
 * Handles the server's pushes about activities starting, ending or coming up. The first byte picks
 * the kind, the activity box reads or finds the activity, and `announce` puts its name into a chat
 * notice and a toast.
 */
#include "app/connect/push/TransifPorts.h"

#include "app/Presenter.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/chat/ChatCache.h"
#include "app/data/chat/ChatElement.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "base/Log.h"
#include "framework/Language.h"

namespace ironshoal {
namespace {

enum class Kind { Started = 1, Ended, Reminder };

constexpr int TEXT_STARTED = 20104;
constexpr int TEXT_ENDED = 20105;
constexpr int TEXT_REMINDER = 20106;

void announce(int textId, const Ref<Activity>& activity) {
    // Without an activity there is no name to show, so nothing is announced.
    if (!activity) {
        return;
    }
    const std::string name = activity->getName();
    ChatCache::getInstance().addCache(std::make_shared<ChatElement>(display::trans(textId, name), CHANNEL_NOTICE));
    showToast(textId, name);
}

/// One that the box does not hold is made only to be named.
Ref<Activity> readNamedActivity(ActivityBox& box, ByteBuffer& push) {
    const int sid = push.readUnsignedShort();
    if (auto held = box.seekActivities(sid, push.readInt())) {
        return held;
    }
    return makeActivity(sid);
}

} // namespace

void ActivityTransifPort(ByteBuffer& push) {
    const int kind = push.readUnsignedByte();
    ASSERT(fmt::format("<ActivityTransifPort> receive activity message , type = {}", kind));
    ActivityBox& box = Player::getInstance().activitybox();
    // A kind other than 1, 2 or 3 matches no case, and the rest of the push stays unread.
    switch (static_cast<Kind>(kind)) {
    case Kind::Started: announce(TEXT_STARTED, box.activityActivate(push)); break;
    case Kind::Ended:
        // The name is announced before the box is refreshed.
        announce(TEXT_ENDED, box.activityOver(push));
        box.refresh();
        break;
    case Kind::Reminder: announce(TEXT_REMINDER, readNamedActivity(box, push)); break;
    }
}

} // namespace ironshoal
