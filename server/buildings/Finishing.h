/// What constructions and orders share: when they end unasked, and what it costs to end them sooner.
#pragma once

#include "app/config/Balance.h"
#include "app/config/BuildingRows.h"
#include "server/buildings/Buildings.h"
#include "server/core/Rules.h"

#include <cmath>

namespace ironshoal::server {

/// Leaves a client that is watching the time to report the end itself, on which it shows its toast.
inline Due finishedUnasked(Timestamp endTime) {
    return endTime > 0 ? Due(endTime + CLOCK_SLACK) : std::nullopt;
}

/// One diamond for each two minutes begun. The slack keeps it from exceeding what the client has quoted.
inline int speedUpPrice(Timestamp secondsLeft) {
    return static_cast<int>(std::ceil(std::max<double>(0, secondsLeft - CLOCK_SLACK) / SECONDS_PER_DIAMOND));
}

inline double worthOf(const ConsumeRow& row, double seconds) {
    return diamondWorth(row.cost.metail, row.cost.oil, row.cost.ti, row.cost.ura, seconds);
}

/// To change. Refuses an empty slot.
inline Building& buildingAt(Context& context, int slot) {
    auto& bySlot = context.state<Buildings>().bySlot;
    require(bySlot.contains(slot), Result::NotFound);
    return bySlot.at(slot);
}

} // namespace ironshoal::server
