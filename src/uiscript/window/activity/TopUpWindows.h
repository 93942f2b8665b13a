/// The windows of the activities that give an item for each threshold of diamonds bought.
#pragma once

#include "uiscript/window/activity/ActivityWindow.h"

namespace ironshoal {

/// Asks for the progress whenever it comes to the top.
class TopUpWindow : public ActivityWindow {
protected:
    explicit TopUpWindow(const ActivityArguments& arguments) : ActivityWindow(arguments, "accumulatedRechargeCanvas") {}

    /// `gapText` tells how many diamonds are still missing.
    void present(std::string_view header, int gapText, int buttonText, Callback<> act);

private:
    void onEnter() override;
    void refresh();

    int gapText_ = 0;
};

/// The player's own purchases.
class AccumulatedRechargeActivityWindow : public TopUpWindow {
public:
    explicit AccumulatedRechargeActivityWindow(const ActivityArguments& arguments) : TopUpWindow(arguments) {}

private:
    void build() override;
};

/// The purchases of the whole alliance.
class AllianceChargeActivityWindow : public TopUpWindow {
public:
    explicit AllianceChargeActivityWindow(const ActivityArguments& arguments) : TopUpWindow(arguments) {}

private:
    void build() override;
};

} // namespace ironshoal
