/// The energy that battles cost. It comes back by itself up to a cap, which rewards and purchases may pass.
#pragma once

#include "server/core/Context.h"

namespace ironshoal::server {

struct Energy {
    static constexpr auto KIND = "energy";
    int points = 0;
    /// When the wait for the next point began; 0 at the cap and above.
    Timestamp refillingSince = 0;
    STORED_FIELDS(points, refillingSince)
};

/// Starts or stops the refill as need be, and pushes. Rules use `pay` and `grant`.
void setEnergy(Context& context, int points);

} // namespace ironshoal::server
