/// The ranking by the diamonds bought today. At midnight its first three get the special attack buffs for a day.
#pragma once

#include "server/core/Context.h"

namespace ironshoal::server {

/// What a request for an activity's live data names it by. It is never among the listed activities.
inline constexpr int CHARGE_RANKING_SID = 20;

void replyWithChargeRanking(Context& context);

} // namespace ironshoal::server
