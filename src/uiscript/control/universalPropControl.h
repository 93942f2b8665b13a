/// One reward of any kind, from experience to a piece of equipment.
#pragma once

#include "app/config/Reward.h"
#include "engine/Layout.h"

namespace ironshoal {

class AwardItem;
class IconControl;

/// The item, mecha or piece that a reward gives; null for a mere amount, and for a sid that has no row.
Ref<AwardItem> rewardRecord(const Reward& reward);
std::string rewardName(const Reward& reward);
std::string rewardIcon(const Reward& reward);
/// The reward's icon in its frame.
Ref<IconControl> newRewardIcon(const Reward& reward);

/// The framed icon, with the name and the amount to its right. Anchored at its bottom left.
class universalPropControl : public Layout {
public:
    enum class Caption { Shown, closename };

    explicit universalPropControl(Reward reward, Caption caption = Caption::Shown)
        : reward_(reward), caption_(caption) {}

    void setData(Reward reward);

protected:
    void init() override;

private:
    Reward reward_;
    Caption caption_;
};

/// The framed icon with the amount on it and the name below, for rewards in a row. A tap opens the thing's card.
class verticalPropControl : public Layout {
public:
    /// An empty `name` stands for the reward's own.
    explicit verticalPropControl(Reward reward, std::string name = {}) : reward_(reward), name_(std::move(name)) {}

protected:
    void init() override;

private:
    Reward reward_;
    std::string name_;
};

} // namespace ironshoal
