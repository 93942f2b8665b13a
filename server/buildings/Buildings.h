/// The buildings of the base, with their constructions and their queues of orders.
#pragma once

#include "app/config/GameConstants.h"
#include "server/core/Context.h"

namespace ironshoal::server {

struct Order {
    /// A mecha, a technology or an item.
    int sid = 0;
    int count = 1;
    int duration = 0;
    /// The head of a queue must have one; 0 for those that wait.
    Timestamp endTime = 0;
    STORED_FIELDS(sid, count, duration, endTime)
};

struct Building {
    BuildingKind kind{};
    int level = 0;
    /// Of the running construction; 0 when there is none.
    Timestamp endTime = 0;
    int duration = 0;
    std::vector<Order> orders;
    STORED_FIELDS(kind, level, endTime, duration, orders)
};

struct Buildings {
    static constexpr auto KIND = "buildings";
    /// Every city slot has an entry, built or not; a plot has one only while something stands on it.
    std::map<int, Building> bySlot;
    int queues = 0;
    STORED_FIELDS(bySlot, queues)

    /// 0 for an empty slot.
    int levelAt(int slot) const;
    int highestLevel(BuildingKind kind) const;
};

void writeBuildings(ByteBuffer& out, const Buildings& buildings);
/// The building in the slot, or its removal when there is none.
void pushBuilding(Context& context, int slot);

} // namespace ironshoal::server
