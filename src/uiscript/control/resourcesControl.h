/// A price: the icon of a resource or of diamonds, and the amount beside it.
#pragma once

#include "app/config/Reward.h"
#include "engine/Layout.h"

namespace ironshoal {

/// The small icon of a resource or of diamonds.
std::string_view currencyIcon(RewardKind ptype);

class resourcesControl : public Layout {
public:
    resourcesControl(RewardKind ptype, int count) : ptype_(ptype), count_(count) {}

    /// An amount of 0 reads as free.
    void setData(RewardKind ptype, int count);

protected:
    void init() override;

private:
    RewardKind ptype_;
    int count_;
};

} // namespace ironshoal
