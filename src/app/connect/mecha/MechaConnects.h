/// The requests for the mechas at home. Neither shows a failure text, and what they change arrives by push.
#pragma once

#include "app/connect/BaseConnect.h"
#include "app/data/player/Formation.h"

namespace ironshoal {

class mechaDefenseConnect : public QuietConnect {
public:
    explicit mechaDefenseConnect(const Formation& defence);
};

enum class RepairPayment { Resources = 1, Diamonds };

class mechaRepairConnect : public QuietConnect {
public:
    /// Repairs the damaged mechas of one kind, or without a sid all of them.
    explicit mechaRepairConnect(RepairPayment payment, std::optional<int> mechaSid = {});
};

} // namespace ironshoal
