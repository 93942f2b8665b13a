/// The two pools of small facts that the client mirrors: one for good, one emptied at midnight.
#pragma once

#include "app/config/StatusKeys.h"
#include "server/core/Context.h"

namespace ironshoal::server {

inline constexpr int GUIDE_FINISHED = 65535;

/// What the client need not see belongs in a domain's own state instead.
struct StatusPools {
    static constexpr auto KIND = "status";
    std::map<int, int> permanent;
    std::map<int, int> daily;
    STORED_FIELDS(permanent, daily)
};

/// 0 for a key that was never set.
int statusOf(const Context& context, StatusKey key);
int statusOf(const Context& context, DailyKey key);

/// Stores the value and pushes it.
void setStatus(Context& context, StatusKey key, std::int64_t value);
void setStatus(Context& context, DailyKey key, std::int64_t value);

void addToStatus(Context& context, auto key, std::int64_t amount = 1) {
    setStatus(context, key, statusOf(context, key) + amount);
}

void writePool(ByteBuffer& out, const std::map<int, int>& pool);

} // namespace ironshoal::server
