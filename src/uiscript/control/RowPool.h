/// Refills a list in place: its rows take the new records by position, and the surplus is parked for the next time.
#pragma once

#include "engine/ListView.h"
#include "framework/DisplayPools.h"

namespace ironshoal {

/// A `Row` is made without arguments and given its record by `setData`. The list holds nothing else.
template <class Row>
class RowPool {
public:
    explicit RowPool(std::string key) : key_(std::move(key)) {}
    RowPool(const RowPool&) = delete;
    ~RowPool() { DisplayPools::getInstance().removePool(key_); }

    void fill(ListView& list, const auto& records) {
        auto& pools = DisplayPools::getInstance();
        while (list.getItemCount() > std::ssize(records)) {
            pools.addPool(key_, list.getItem(list.getItemCount() - 1));
        }
        while (list.getItemCount() < std::ssize(records)) {
            const auto parked = pools.getPool<Row>(key_);
            list.pushBackCustomItem(parked ? parked : create<Row>());
        }
        for (int position = 0; const auto& record : records) {
            std::static_pointer_cast<Row>(list.getItem(position++))->setData(record);
        }
    }

private:
    std::string key_;
};

} // namespace ironshoal
