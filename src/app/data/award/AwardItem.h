/// What items, mechas and pieces of equipment have in common: each can be shown in a cell and given as a reward.
#pragma once

#include "base/Ref.h"

#include <string>
#include <vector>

namespace ironshoal {

/// A `propInfo`, a `macheInfo` or an `Equip`; `dynamic_pointer_cast` tells which.
class AwardItem {
public:
    virtual ~AwardItem() = default;

    virtual std::string getName() const = 0;
    virtual std::string getDesc() const = 0;
    /// An image file, or a sheet frame for a mecha.
    virtual std::string getIcon() const = 0;

    const int sid;
    int count;
    bool specily = false; ///< The award popup highlights it.

protected:
    AwardItem(int sid, int count) : sid(sid), count(count) {}
    AwardItem(const AwardItem&) = default;
};

using AwardList = std::vector<Ref<AwardItem>>;

/// Has the screens show what the player has just received, by sending `COMMAND_AWARDS_RECEIVED`.
void announceAwards(AwardList awards);

} // namespace ironshoal
