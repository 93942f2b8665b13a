/// A building's queue of orders. Its changes are announced as changes of the building.
#pragma once

#include "app/data/product/Product.h"
#include "base/Ref.h"

#include <vector>

namespace ironshoal {

class ProductionBox {
public:
    ProductionBox(BuildingKind kind, int slot) : kind_(kind), slot_(slot) {}

    /// The running order comes first. Each read makes new records.
    const std::vector<Ref<Product>>& getProductlist() const { return queue_; }
    int getlength() const { return static_cast<int>(queue_.size()); }
    bool isEmpty() const { return queue_.empty(); }
    /// The order at the head, or null.
    Ref<Product> getRunning() const;

    /// Reads the end of a building's record, whose form depends on the kind.
    void bytesRead(ByteBuffer& data);
    void checkTime(Timestamp now);
    /// Schedules the local notification of the running order's end, or cancels it when none runs.
    void scheduleNotice() const;

private:
    BuildingKind kind_;
    int slot_;
    std::vector<Ref<Product>> queue_;
};

} // namespace ironshoal
