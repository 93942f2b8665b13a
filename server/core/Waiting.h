/// What a request that waits for the timed work of those whom it sees keeps between its attempts.
#pragma once

#include "base/Clock.h"

#include <optional>
#include <set>

namespace ironshoal::server {

struct Waiting {
    /// The game's time when it was first asked: it waits only for the work that fell due by then.
    std::optional<Timestamp> firstAsked;
    /// Those whom its last run found with due work that it has not done yet, to be done before it runs again.
    std::set<int> overdue;
};

} // namespace ironshoal::server
