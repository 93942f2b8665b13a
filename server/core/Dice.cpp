#include "server/core/Dice.h"

namespace ironshoal::server {

Dice::Dice(std::initializer_list<std::int64_t> seeds) {
    for (const std::int64_t seed : seeds) {
        state_ = next() ^ static_cast<std::uint64_t>(seed);
    }
}

int Dice::between(int least, int most) {
    return least + static_cast<int>(fraction() * (static_cast<double>(most) - least + 1));
}

double Dice::fraction() {
    constexpr int SPARE_BITS = 11;
    return static_cast<double>(next() >> SPARE_BITS) * 0x1p-53;
}

/// A counter, scrambled. The standard engines are too big to store, and their distributions differ between libraries.
std::uint64_t Dice::next() {
    constexpr std::uint64_t ODD_STEP = 0x9E3779B97F4A7C15;
    constexpr int HALF = 32;
    constexpr int ROUNDS = 3;
    std::uint64_t mixed = state_ += ODD_STEP;
    for (int round = 0; round < ROUNDS; ++round) {
        mixed = (mixed ^ (mixed >> HALF)) * ODD_STEP;
    }
    return mixed ^ (mixed >> HALF);
}

} // namespace ironshoal::server
