/// The player's bag of items.
#pragma once

#include "app/data/bundle/propInfo.h"

#include <map>

namespace ironshoal {

class ByteBuffer;

/// A held item's record is shared, and its count changes in place. `COMMAND_BUNDLE_UPDATE` follows a whole read, an
/// item that runs out and a new item that the server sends, but no mere change of a count.
class BundleList {
public:
    /// The held record, or a new one with a count of 0; null for a sid without a row.
    Ref<propInfo> getProp(int sid) const;
    int getPropCount(int sid) const;
    /// The held items of a `propType`, by sid.
    std::vector<Ref<propInfo>> getPropsbyType(int propType) const;

    /// Sets a count, as the server states it.
    void modifProp(int sid, int count);
    /// Changes a count by what a request that the server accepted has spent or gained.
    void operateProp(int sid, int delta);

    /// The whole bag, one item, and several items.
    void bytesRead(ByteBuffer& data);
    void modfifBytesRead(ByteBuffer& data);
    void addPropBytesRead(ByteBuffer& data);

private:
    /// Gives whether the item entered or left the bag.
    bool store(int sid, int count);

    std::map<int, Ref<propInfo>> props_;
};

} // namespace ironshoal
