/// A timed effect on the player: a kind of the table, or one that is running.
#pragma once

#include "app/config/BuildingRows.h"
#include "base/Clock.h"
#include "base/Ref.h"

#include <string>

namespace ironshoal {

class ByteBuffer;
class propInfo;

class Buff {
public:
    /// The sid must have a row.
    explicit Buff(int sid, int id = 0);
    explicit Buff(const BuffRow& row, int id = 0) : row(row), sid(row.sid), id(id) {}

    std::string getName() const;
    std::string getDesc() const;
    std::string getIcon() const;

    /// The bag's record of the item that gives this buff; null when none does.
    Ref<propInfo> getProp() const;
    /// That item's price in diamonds; 0 when there is none, or the shop does not sell it.
    int getPrice() const;
    int getSurplustime() const;

    void bytesRead(ByteBuffer& data);
    /// Passes over the same for a sid that has no row.
    static void skip(ByteBuffer& data);
    /// Tells the server, once, that the buff has run out.
    void checkTime(Timestamp now);

    const BuffRow& row;
    const int sid;
    const int id; ///< The server's, while it runs.

    Timestamp starttime = 0;
    int alltime = 0;
    Timestamp endtime = 0;
    int status = 0; ///< For the monthly card: 1 once today's diamonds were taken.

private:
    bool endReported_ = false;
};

} // namespace ironshoal
