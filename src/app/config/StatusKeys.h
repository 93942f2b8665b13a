/// The keys of the two status pools, in which the server keeps the small facts of a player's progress.
#pragma once

namespace ironshoal {

/// Keys of the permanent pool. Times are server times.
enum StatusKey : int {
    STATUS_TREASURE_COUNT = 2,         ///< Draws made in the treasure search.
    STATUS_GUIDE_ID = 3,               ///< The saved guide step: 0 before the start, 65535 after the end.
    STATUS_ENERGYTIME = 4,             ///< The last energy refill, as of the login.
    STATUS_GROW_PLAN = 6,              ///< 1 once the growth plan was bought.
    STATUS_DAILYSIGN_COUNT = 9,        ///< Days signed in the daily sign-in.
    STATUS_SKILLREST_COUNT = 10,       ///< Skill resets done.
    STATUS_FIRST_CHARGE = 11,          ///< Above 0 after the first recharge.
    STATUS_ALLAICE_AWARD = 12,         ///< 1 once the award for joining an alliance was taken.
    STATUS_GENERAL_SIGN_ID = 14,       ///< The sign-in activity that the next key counts for.
    STATUS_GENERAL_SIGN_TIMES = 15,    ///< Days signed in that activity.
    STATUS_VIP_SIGN_DATE = 16,         ///< The first VIP sign-in of the running cycle, or 0.
    STATUS_PVP_AWARD_GET_DATE = 17,    ///< When the arena award was last taken.
    STATUS_AUTOBUILD_SWITCH = 18,      ///< 1 while automatic building is on.
    LEGION_CONTRIBUTION = 19,          ///< Alliance contribution to spend.
    STATUS_HONOUR_METAL_GET = 21,      ///< When the daily honour medals were last taken.
    STATUS_ACTIVITY_DIAMONDGROW = 101, ///< Bits of the diamond growth awards taken.
    STATUS_ACTIVITY_GROW = 102,        ///< Bits of the growth awards taken.
    STATUS_ACTIVITY_BATTLE = 107,      ///< Bits of the campaign-star awards taken.
    STATUS_LOW_LOTTERY_DATE = 2000,    ///< The last free draw of each equipment lottery.
    STATUS_MIDDLE_LOTTERY_DATE = 2001,
    STATUS_HIGHT_LOTTERY_DATE = 2002,
};

/// Keys of the daily pool, which the server replaces at each new day.
enum DailyKey : int {
    DAILY_JJC_FIGHT_TIMES = 1,      ///< Arena fights made.
    DAILY_ENERGY_COUNT_STATUS = 2,  ///< Energy purchases made.
    DAILY_IS_SIGNED = 3,            ///< 1 once signed in.
    DAILY_SECRETAWARD_TIME = 5,     ///< When the wait for the current online award began.
    DAILY_SECRETAWARD_COUNT = 6,    ///< Online awards taken.
    DAILY_JJC_FIGHT_DATE = 7,       ///< The last arena fight; 0 after the wait was bought off.
    DAILY_ALLIANCE_SIGN_TIMES = 9,  ///< Alliance sign-ins.
    DAILY_ALLIANCE_SIGN_AWARD = 10, ///< Bits of the alliance sign-in awards taken.
    DAILY_GENERAL_SIGN_OVER = 11,   ///< 1 once signed in the sign-in activity.
    DAILY_VIP_SIGN_OVER = 12,       ///< 1 once signed in the VIP sign-in.
    DAILY_ATTACK_GLORY = 13,
    DAILY_DEFEND_GLORY = 14,
    DAILY_UNIVERSECOPY_DATE = 15,   ///< Until when the universe copies wait, or 0.
    DAILY_UNIVERSECOPY_RECORD = 16, ///< Bits of the universe copies passed.
};

} // namespace ironshoal
