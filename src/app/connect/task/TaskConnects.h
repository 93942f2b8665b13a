/// The requests that take the rewards of main-line tasks, daily tasks and daily stars.
#pragma once

#include "app/connect/BaseConnect.h"

namespace ironshoal {

/// On success the sender removes the task with `taskContainer::deleteTask`.
struct taskCompleteConnect : ResultConnect {
    explicit taskCompleteConnect(int taskSid);
    void onSuccess(ByteBuffer& reply) override;
};

/// `slot` is the task's `index`.
class dailyCompleteConnect : public SuccessConnect {
public:
    dailyCompleteConnect(int taskSid, int slot);

private:
    void onSuccess(ByteBuffer& reply) override;

    int taskSid_;
};

/// Star awards are counted from 0 here.
struct taskAwardCompleteConnect : SuccessConnect {
    explicit taskAwardCompleteConnect(int awardIndex);
    void onSuccess(ByteBuffer& reply) override;
};

// The protocol also lets a daily task be given up, accepted and exchanged, which no screen offers.

struct dailyGiveupConnect : ResultConnect {
    dailyGiveupConnect();
};

struct dailyReceiveConnect : ResultConnect {
    explicit dailyReceiveConnect(int taskSid);
};

struct dailyRefreshConnect : ResultConnect {
    explicit dailyRefreshConnect(int slot);
    void onSuccess(ByteBuffer& reply) override;
};

} // namespace ironshoal
