/*
 * Sends the awards on as an event by moving the list; an empty list sends nothing.
 */
#include "app/data/award/AwardItem.h"

#include "app/data/EventType.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {

void announceAwards(AwardList awards) {
    if (!awards.empty()) {
        sendEvent(COMMAND_AWARDS_RECEIVED, std::move(awards));
    }
}

} // namespace ironshoal
