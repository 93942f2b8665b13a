/// The windows of the activities that only announce a bonus, count down to its end and lead to where it applies.
#pragma once

#include "uiscript/window/activity/ActivityWindow.h"

namespace ironshoal {

/// What the bonus gives, figure by figure beside the activity's emblem, a few lines, the time left and one button.
class BonusWindow : public ActivityWindow {
protected:
    explicit BonusWindow(const ActivityArguments& arguments) : ActivityWindow(arguments, "discountsActivityCanvas") {}

    void announce(std::string_view markup, int buttonText, Callback<> go);
};

/// The double reward of the daily sign-in: it shows the reward of the day to be signed next.
class DailySignActivityWindow : public BonusWindow {
public:
    explicit DailySignActivityWindow(const ActivityArguments& arguments) : BonusWindow(arguments) {}

private:
    void build() override;
};

/// Double experience in the campaign: it shows the next battles of the player's chapter.
class BattleDoubleExpWidnow : public BonusWindow {
public:
    explicit BattleDoubleExpWidnow(const ActivityArguments& arguments) : BonusWindow(arguments) {}

private:
    void build() override;
};

/// A sale in the diamond shop: it shows the shop's favourite offers at their two prices.
class DiscountsActivityWindow : public BonusWindow {
public:
    explicit DiscountsActivityWindow(const ActivityArguments& arguments) : BonusWindow(arguments) {}

private:
    void build() override;
};

/// More points for donating diamonds: it shows the gains of each of the day's donations.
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
