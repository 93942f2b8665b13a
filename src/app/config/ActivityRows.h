/// The rows of the game's live operations: activities, VIP levels and diamond packs.
#pragma once

#include "app/config/GameConstants.h"
#include "app/config/Reward.h"

#include <map>
#include <string>
#include <vector>

namespace ironshoal {

/// The service that an activity offers while it runs.
enum ActivityService : int {
    NO_ACTIVITY_SERVICE = 0,
    DIAMOND_GROW_ACTIVITY = 1,
    GROW_ACTIVITY = 2,
    DAILYSIGN_DOUBLEAWARD_ACTIVITY = 3,
    DISCOUNT_ACTIVITY = 4,
    ADVANCE_ACTIVITY = 5,
    ALLIANCE_DONATE_ACTIVITY = 6,
    FIRST_CHARGE_ACTIVITY = 7,
};

/// The record class that a row's class path names.
enum class ActivityClass {
    Activity,
    GrowActivity,
    AccumulatedRechargeActivity,
    FirstChargeActivity,
    DailySignActivity,
    BattleActivity,
    DiscountsActivity,
    GeneralSignAcitivity,
    VipSignAcitivity,
    DailyChargeActivity,
    DiamondLuckyActivity,
    MapPropActivity,
    AdvanceActivity,
    AllianceDonateActivity,
    FarmActivity,
};

/// Diamonds for reaching a commander level or a total of campaign stars.
struct Milestone {
    int threshold = 0;
    int diamonds = 0;
};

struct GatherStep {
    int millions = 0;
    Reward award;
};

struct ActivityRow {
    int sid = 0;
    ActivityService type{};
    ActivityClass className{};
    /// A class path; empty for an activity without a window.
    std::string windowclass;
    /// Whether the details must be fetched before the window first opens.
    bool dynamicstatus = false;
    std::string icon;
    int name = 0;

    // What the columns `awards` and `appendinfo` hold depends on the class; what a class does not use stays empty.

    /// The growth and battle activities.
    std::vector<Milestone> milestones;
    /// The growth plan: the VIP level and the diamonds needed to buy it.
    int vipLevel = 0;
    int price = 0;
    /// The first charge.
    std::vector<Reward> gifts;
    /// The two sign-in activities.
    std::vector<std::vector<Reward>> days;
    /// The gathering activity, by the kind of building that yields the resource.
    std::map<BuildingKind, std::vector<GatherStep>> gatherSteps;
    /// What the double sign-in, a discount (0.95 for "9.5") and the donation activity multiply by.
    double factor = 1;
    /// The boost activity: the percent by which each kind of time is cut.
    std::map<EffectType, int> timeCuts;
};

struct VipRow {
    /// `viplevel` + 1.
    int sid = 0;
    int viplevel = 0;
    /// The diamonds bought in all to reach this level, and from there to the next.
    int diamond = 0;
    int diamondup = 0;
    /// The length of each building's production queue.
    int technology = 0;
    /// Energy purchases a day.
    int energy = 0;
    /// Build queues; 0 for the standard number.
    int buil = 0;
    /// Fleets at once.
    int pve = 0;
    int pvp = 0;
    /// Seconds of construction that are finished for free.
    int freetime = 0;
    /// Percent of the mechas fallen in a campaign battle that are beyond repair.
    int battlefall = 0;
    /// Percent, these five.
    int battleexp = 0;
    int machineSpeedup = 0;
    int remouldMachineSpeedup = 0;
    int technologySpeedup = 0;
    int marchSpeedup = 0;
    /// Levels by which leadership may pass the commander's level, and points added to the chance of raising it.
    int leaderAppend = 0;
    int leaderup = 0;
    bool alliancefree = false;
};

struct RechargeRow {
    /// Also the store's product number.
    int sid = 0;
    /// Diamonds.
    int gold = 0;
    /// The price in the default currency.
    int money = 0;
    int name = 0;
    /// 0 for no promotion line.
    int promote = 0;
};

} // namespace ironshoal
