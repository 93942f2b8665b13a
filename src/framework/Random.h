/// Chance for what is only shown, such as ambient effects and hints; the server draws whatever matters.
#pragma once

#include "base/Service.h"

#include <cstdint>

namespace ironshoal {

/// Seeded from the clock, so a run on a test's clock always draws the same numbers.
class Random : public Service<Random> {
public:
    Random();

    /// From 1 to `highest`.
    int draw(int highest);
    /// From `least` up to, but never, `most`.
    double between(double least, double most);

private:
    std::uint_fast32_t state_;
};

} // namespace ironshoal
