/// One building of the base: its level, the construction that runs on it and its production queue.
#pragma once

#include "app/config/BuildingRows.h"
#include "app/data/Consume.h"
#include "app/data/product/ProductionBox.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

class Technology;
class macheInfo;
class propInfo;

enum class BuildVerdict { Allowed, CentreTooLow, ShortOfResources };

/// What a building offers to make, in the table's order. A building fills one of the lists at most.
struct ProductList {
    std::vector<Ref<macheInfo>> mechas;        ///< New records, each with its `limitlevel`.
    std::vector<Ref<Technology>> technologies; ///< Each with its `limitlevel` and `isopen`.
    std::vector<Ref<propInfo>> props;
};

/// It asks the server itself to complete its construction and its running order. Make it with `std::make_shared`.
class Building : public std::enable_shared_from_this<Building>, public Owner, IEventListener {
public:
    /// The sid, which is the kind, must have a row.
    explicit Building(int sid, int slot = 0);

    std::string getName() const;
    /// With the output and the capacity of its level, where it has them. Empty for the alliance building and the hub.
    std::string getDesc() const;
    std::string getIcon() const;

    /// Places a building that is yet to be built.
    void setIndex(int slot);
    int getLimitLevel() const { return limitlevel; }
    void setLimitLevel(int centreLevel) { limitlevel = centreLevel; }
    /// Whether the base centre has opened its slot. If not, and if `show`, an alert says what it takes.
    bool checkOpenAndShowtips(bool show = true) const;

    bool isLevelMax() const { return level >= row.maxlevel; }
    void setLevel(int newLevel) { level = newLevel; }
    /// Sends `COMMAND_BUILDING_UPDATE` if the level is a new one.
    void setLevelSendEvent(int newLevel);
    /// The row with the output and the capacity of its level; all 0 before it is built.
    Consume getLevelRow() const;

    // The next level; at the top, the last one.
    Consume getConsume() const;
    int getTime() const;
    BuildVerdict getCanBuild() const;
    /// The diamonds that build it at once.
    int getOneClickDimaondConsume() const;

    // The construction, which lasts until the server reports its end.
    bool isbuild() const { return endtime > 0; }
    int getSurplustime() const;
    /// The diamonds that finish it now; 0 or less when that is free.
    int getSpeedupCost() const;

    // Production.
    ProductList getProductList() const;
    /// Empty for a building that makes nothing.
    const ProductionBox& getProductBox() const { return productbox_; }
    /// The running order, or null.
    Ref<Product> getProducting() const { return productbox_.getRunning(); }

    /// Reads what follows the sid and the slot.
    void bytesRead(ByteBuffer& data);
    /// Passes over the same for a sid that has no row.
    static void skip(ByteBuffer& data);
    void bytesWrite(ByteBuffer& data) const;
    /// Schedules or cancels the local notifications of its construction and of its queue.
    void scheduleNotices() const;
    /// Stops following the clock, for a building that has left the base.
    void destory();

    const BuildingRow& row;
    const int sid;
    const BuildingKind ptype;

    int index;          ///< Its slot: in the city, or 15 to 49 on the production island.
    int level;          ///< 0 until it is built.
    int limitlevel = 0; ///< The base centre's level that opens its slot.
    Timestamp starttime = 0;
    Timestamp endtime = 0; ///< 0 while no construction runs.
    int alltime = 0;

private:
    Consume costOfLevel(int wanted) const;
    void handlerEvent(Timestamp now);

    ProductionBox productbox_;
    bool completionSent_ = false;
};

} // namespace ironshoal
