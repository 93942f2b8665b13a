/// A kind of item and a number of them: in the bag, in a shop or in a reward.
#pragma once

#include "app/config/ItemRows.h"
#include "app/data/Consume.h"
#include "app/data/award/AwardItem.h"
#include "app/data/award/localAward.h"

namespace ironshoal {

class propInfo final : public AwardItem {
public:
    /// The sid must have a row; `ConfigManager::getProp` takes one that may not.
    explicit propInfo(int sid, int count = 0);
    explicit propInfo(const PropRow& row, int count = 0);

    std::string getName() const override;
    std::string getDesc() const override;
    std::string getIcon() const override;

    /// What making one in the item factory costs.
    Consume getConsume() const;
    /// What using one gives; nothing for an item that gives neither items nor resources.
    std::optional<localAward> getLoaclAward() const;

    const PropRow& row;
};

} // namespace ironshoal
