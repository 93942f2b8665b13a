/// The request that takes an achievement's reward.
#pragma once

#include "app/connect/BaseConnect.h"

namespace ironshoal {

/// Takes the reward of the current stage, and moves the achievement on to the next.
class achievementCompleteConnect : public SuccessConnect {
public:
    explicit achievementCompleteConnect(int sid);

private:
    void onSuccess(ByteBuffer& reply) override;

    int sid_;
};

} // namespace ironshoal
