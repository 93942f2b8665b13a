/// The requests about the commander: the guide's progress, leadership and two rewards.
#pragma once

#include "app/connect/BaseConnect.h"

namespace ironshoal {

/// Saves the step that the guide resumes at; 65535 when it is finished.
struct GuideSaveConnect : Connect<> {
    explicit GuideSaveConnect(int step);
    void readData(ByteBuffer&) override {}
};

/// An attempt to raise the leadership with an `ITEM_LEADER_MEDAL`. A new level arrives by push.
struct PlayerLeaderupConnect : ResultConnect {
    PlayerLeaderupConnect();
};

struct PlayerLeaderupByDimaond : ResultConnect {
    PlayerLeaderupByDimaond();
};

/// Collects the monthly card's diamonds of the day.
struct DailyDiamondGetConnect : SuccessConnect {
    DailyDiamondGetConnect();
    void onSuccess(ByteBuffer& reply) override;
};

/// Collects the award for joining an alliance.
struct GetAllianceRewardConnect : ResultConnect {
    GetAllianceRewardConnect();
    void onSuccess(ByteBuffer& reply) override;
};

} // namespace ironshoal
