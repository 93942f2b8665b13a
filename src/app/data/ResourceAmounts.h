/// An amount of each of the five resources.
#pragma once

#include <array>
#include <cstdint>

namespace ironshoal {

/// Coin, metal, oil, titanium and uranium, as `ALL_RESOURCES` lists them. Those left out of a brace list are 0.
using ResourceAmounts = std::array<std::int64_t, 5>;

} // namespace ironshoal
