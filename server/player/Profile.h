/// Who a commander is and how far they have come.
#pragma once

#include "app/config/ActivityRows.h"
#include "server/core/Context.h"

namespace ironshoal::server {

inline constexpr int MAX_NAME_WIDTH = 12;
inline constexpr std::array PORTRAITS{"10001", "10002", "20001", "20002"};

/// Only people's commanders have one; `findCard` serves for the computer's too.
struct Profile {
    static constexpr auto KIND = "profile";
    std::string name;
    std::string portrait;
    int level = 1;
    /// Within the level.
    std::int64_t experience = 0;
    int leadership = 0;
    /// The military rank, from 0.
    int rank = 0;
    int attackGlory = 0;
    int defenceGlory = 0;
    /// The diamonds bought in all.
    int charge = 0;
    int vipLevel = 0;
    bool wantsNotifications = true;
    bool isOperator = false;
    Timestamp lastLogin = 0;
    STORED_FIELDS(name, portrait, level, experience, leadership, rank, attackGlory, defenceGlory, charge, vipLevel,
                  wantsNotifications, isOperator, lastLogin)
};

const VipRow& vipOf(const Context& context);

/// Raises the level as far as the experience goes, and pushes both.
void gainExperience(Context& context, std::int64_t amount);
/// Counts bought diamonds towards the VIP level, and pushes it. Grants no diamonds.
void addCharge(Context& context, int diamonds);

void pushLeadership(Context& context);
/// With today's glory from the daily pool.
void pushGlory(Context& context);

} // namespace ironshoal::server
