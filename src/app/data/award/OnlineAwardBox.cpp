/*
 * Finds the next timed reward from the day's count and watches the server clock until its wait is
 * over. The clock is followed only while a reward is pending.
 */
#include "app/data/award/OnlineAwardBox.h"

#include "app/config/GameTables.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/award/Rewards.h"
#include "app/data/player/Player.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {

void OnlineAwardBox::init() {
    const auto& player = Player::getInstance();
    count = player.getDailyStatus(DAILY_SECRETAWARD_COUNT);
    // Rows are looked up from 1: with 2 taken, row 3 is next, and no such row means the day is
    // over.
    const OnlineAwardRow* next = gameTables().onlieaward_config.find(count + 1);
    overflag = next == nullptr;
    readyflag = false;
    removeEvent(COMMAND_SERVER_DATE);
    if (next) {
        begantime = player.getDailyStatus(DAILY_SECRETAWARD_TIME);
        endtime = begantime + next->interval;
        awards = makeAwardList(next->award);
        readyflag = ServerTimer::getInstance().time() >= endtime;
        if (!readyflag) {
            addEvent(COMMAND_SERVER_DATE, handler(this, &OnlineAwardBox::handlerEvent), MAX_PRORITY);
        }
    }
    sendEvent(COMMAND_ONLINEAWARD_UPDATE);
}

void OnlineAwardBox::handlerEvent(Timestamp now) {
    if (now >= endtime) {
        readyflag = true;
        // Stopping here keeps the update from being sent again on every later tick.
        removeEvent(COMMAND_SERVER_DATE);
        sendEvent(COMMAND_ONLINEAWARD_UPDATE);
    }
}

} // namespace ironshoal
