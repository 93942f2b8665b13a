/// The rewards for staying in the game: which is next and when it is ready. It announces `COMMAND_ONLINEAWARD_UPDATE`.
#pragma once

#include "app/data/award/AwardItem.h"
#include "base/Clock.h"
#include "base/Service.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

class OnlineAwardBox : public Service<OnlineAwardBox>, public Owner, public IEventListener {
public:
    int count = 0;           ///< The rewards taken today.
    Timestamp begantime = 0; ///< When the current wait began.
    Timestamp endtime = 0;   ///< When it ends.
    AwardList awards;        ///< The next reward.
    bool readyflag = false;  ///< It can be taken now.
    bool overflag = false;   ///< There are no more today.

    /// Works everything out from the daily pool; due after each login and each reward taken.
    void init();

private:
    void handlerEvent(Timestamp now);
};

} // namespace ironshoal
