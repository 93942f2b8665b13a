#include "framework/Random.h"

#include "base/Clock.h"

#include <algorithm>
#include <random>

namespace ironshoal {

Random::Random() : state_(static_cast<std::uint_fast32_t>(Clock::getInstance().now())) {}

int Random::draw(int highest) {
    // This engine's last result is its whole state, which keeps the heavy standard header out of ours.
    state_ = std::minstd_rand(state_)();
    return static_cast<int>(state_ % static_cast<unsigned>(std::max(highest, 1))) + 1;
}

double Random::between(double least, double most) {
    constexpr int STEPS = 10000;
    return least + (most - least) * (draw(STEPS) - 1) / STEPS;
}

} // namespace ironshoal
