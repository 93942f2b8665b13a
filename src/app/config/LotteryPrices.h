/// What the equipment lotteries cost, in diamonds.
#pragma once

#include "app/config/GameConstants.h"

#include <array>

namespace ironshoal {

inline constexpr int SUPER_LOTTERY_PRICE = 3888;

constexpr int lotteryPrice(EquipLottery lottery) {
    constexpr std::array PRICES{50, 200, 400};
    return PRICES.at(static_cast<std::size_t>(lottery) - 1);
}

} // namespace ironshoal
