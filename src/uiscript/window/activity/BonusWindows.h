/// The windows of the activities that only announce a bonus, count down to its end and lead to where it applies.
#pragma once

#include "uiscript/window/activity/ActivityWindow.h"

namespace ironshoal {

/// An emblem, a few lines, the time left and one button.
class BonusWindow : public ActivityWindow {
protected:
    explicit BonusWindow(const ActivityArguments& arguments) : ActivityWindow(arguments, "discountsActivityCanvas") {}

    void announce(std::string_view markup, int buttonText, Callback<> go);
};

/// The double reward of the daily sign-in.
class DailySignActivityWindow : public BonusWindow {
public:
    explicit DailySignActivityWindow(const ActivityArguments& arguments) : BonusWindow(arguments) {}

private:
    void build() override;
};

/// Double experience in the campaign.
class BattleDoubleExpWidnow : public BonusWindow {
public:
    explicit BattleDoubleExpWidnow(const ActivityArguments& arguments) : BonusWindow(arguments) {}

private:
    void build() override;
};

/// A sale in the diamond shop.
class DiscountsActivityWindow : public BonusWindow {
public:
    explicit DiscountsActivityWindow(const ActivityArguments& arguments) : BonusWindow(arguments) {}

private:
    void build() override;
};

/// More points for donating diamonds.
class AllianceDonateActivityWindow : public ActivityWindow {
public:
    explicit AllianceDonateActivityWindow(const ActivityArguments& arguments)
        : ActivityWindow(arguments, "allianceDonateActivityCanvas") {}

private:
    void build() override;
};

/// Shorter building, production and research.
class AdvancingGrowthWindow : public ActivityWindow {
public:
    explicit AdvancingGrowthWindow(const ActivityArguments& arguments)
        : ActivityWindow(arguments, "advancingGrowthCanvas") {}

private:
    void build() override;
};

} // namespace ironshoal
