/// Opens activities as a player does, through the activity centre.
#pragma once

#include "command/windows/ActivityWindows.h"
#include "support/Driver.h"

namespace ironshoal {

/// The text ids of the activities' names.
enum class ActivityName {
    GrowthPlan = 104100,
    LevelRace,
    AllianceTopUp,
    FirstPurchase,
    TopUp,
    Sale,
    DoubleSignIn,
    StarHunt,
    DoubleExperience,
    SignIn,
    VipSignIn,
    DiamondDraw,
    Exchange,
    TimeCuts,
    Donations,
    Haul,
};

inline void openActivity(Driver& game, ActivityName name) {
    if (game.topWindow().empty()) {
        display::showWindow(windows::ActivityEntranceWindow, {ActivityEntranceArguments::Activities});
    }
    game.tap("##" + std::to_string(static_cast<int>(name)));
    game.waitUntil([&] { return game.topWindow() != "ActivityEntranceWindow"; });
    game.settle();
}

} // namespace ironshoal
