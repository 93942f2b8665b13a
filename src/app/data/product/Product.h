/// One order of a production queue, as the server reports it or as a screen places it.
#pragma once

#include "app/config/GameConstants.h"
#include "base/Clock.h"

#include <string>

namespace ironshoal {

class ByteBuffer;

enum class OrderKind { Produce = 1, Remould };

class Product {
public:
    Product() = default;
    Product(BuildingKind buildsid, int buildindex) : buildsid(buildsid), buildindex(buildindex) {}

    /// A new order of mechas, or of items, for which `status` does not matter.
    static Product initWithMachine(int sid, int count, int slot, OrderKind status = OrderKind::Produce);
    static Product initWithTechnology(int sid);

    /// Of the mecha, the research or the item that a queued order makes. A mecha's icon is a sheet frame.
    std::string getName() const;
    std::string getIcon() const;

    /// Whether it is the one that runs, at the head of its queue.
    bool isStarting() const { return isstart; }
    /// All of its time while it waits.
    int getSurplustime() const;
    void setSortIndex(int position) { sortIndex = position; }
    /// Asks the server, once, to complete it when its time is up.
    void checkTime(Timestamp now);

    void normaltBytesRead(ByteBuffer& data);
    void machineProductBytesWrite(ByteBuffer& data) const;
    void propProductBytesWrite(ByteBuffer& data) const;
    void technologyProductBytesWrite(ByteBuffer& data) const;

    BuildingKind buildsid{};
    int buildindex = 0;
    int sid = 0; ///< What is made: a mecha, a research or an item.
    int count = 1;
    int alltime = 0;
    Timestamp starttime = 0;
    Timestamp endtime = 0; ///< 0 while it waits.
    int sortIndex = 0;     ///< Its place in the queue, from 0.
    bool isstart = false;
    OrderKind status = OrderKind::Produce;

private:
    bool completionSent_ = false;
};

} // namespace ironshoal
