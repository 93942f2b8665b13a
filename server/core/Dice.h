/// The server's source of luck: the same seed gives the same throws on every machine.
#pragma once

#include "server/core/Fields.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace ironshoal::server {

class Dice {
public:
    static constexpr auto KIND = "dice";

    Dice() = default;
    /// Dice of their own for whatever the numbers name: `Dice{context.seed(), ISLANDS, x, y}`.
    Dice(std::initializer_list<std::int64_t> seeds);

    /// From `least` to `most`, both included.
    int between(int least, int most);
    /// From 0 up to, but not including, 1.
    double fraction();
    bool chance(double percent) { return fraction() * 100 < percent; }

    /// One element of a list that is not empty.
    const auto& pick(const auto& list) { return *std::next(std::begin(list), between(0, std::size(list) - 1)); }

    STORED_FIELDS(state_)

private:
    std::uint64_t next();

    std::uint64_t state_ = 0;
};

} // namespace ironshoal::server
