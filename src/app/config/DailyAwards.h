/// The figures of the daily sign-in, the treasure search and the monthly card, which client and server both go by.
#pragma once

#include "app/config/GameConstants.h"
#include "app/config/Reward.h"

namespace ironshoal {

inline constexpr int SIGN_CYCLE_DAYS = 5;

/// The day of the cycle that follows another, or the first after 0.
constexpr int nextSignDay(int day) {
    return day + 1 > SIGN_CYCLE_DAYS ? day + 1 - SIGN_CYCLE_DAYS : day + 1;
}

/// In diamonds.
inline constexpr int TREASURE_PRICE = 15;
inline constexpr int TEN_TREASURES_PRICE = 120;
/// The grand prize comes with this search at the latest, and the count then begins again.
inline constexpr int TREASURES_PER_GRAND_PRIZE = 40;
/// The items on show, the grand prize first.
inline constexpr std::array TREASURE_PREVIEW{SidCount{13, 3}, SidCount{15001, 5}, SidCount{ITEM_COIN, 500}};

/// The one product of the store that is no row of the diamond packs.
inline constexpr int MONTHLY_CARD_PRODUCT = 99;
inline constexpr int MONTHLY_CARD_DAYS = 30;

} // namespace ironshoal
