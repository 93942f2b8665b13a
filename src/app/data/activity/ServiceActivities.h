/// The activities that only change a figure of the game while they run.
#pragma once

#include "app/data/activity/Activity.h"

#include <map>

namespace ironshoal {

/// Shortens building, production and research.
class AdvanceActivity : public Activity {
public:
    explicit AdvanceActivity(const ActivityRow& row);

    /// The fraction of the time that is saved.
    std::map<EffectType, double> services;

    std::optional<double> getService(EffectType key = NO_EFFECT) const override;
};

/// Multiplies a figure of the game by the number in its row.
class RatioActivity : public Activity {
public:
    using Activity::Activity;

    const double ratio = row.factor;

    std::optional<double> getService(EffectType = NO_EFFECT) const override { return ratio; }
};

/// Multiplies the points of a donation of diamonds.
class AllianceDonateActivity : public RatioActivity {
public:
    using RatioActivity::RatioActivity;
};

/// Multiplies the reward of the daily sign-in.
class DailySignActivity : public RatioActivity {
public:
    using RatioActivity::RatioActivity;
};

/// Lowers the shop's prices.
class DiscountsActivity : public Activity {
public:
    using Activity::Activity;

    /// The price factor: 0.7 for 30% off.
    const double discounts = row.factor;

    std::optional<double> getService(EffectType = NO_EFFECT) const override { return discounts; }
};

} // namespace ironshoal
