/// The activities that pay diamonds for each milestone reached: of the player's level, or of campaign stars.
#pragma once

#include "app/data/activity/Activity.h"
#include "framework/api/IEventListener.h"

#include <vector>

namespace ironshoal {

/// One milestone, as it stood when `getAwards` was called.
struct LadderStep {
    int id = 0;    ///< The activity's.
    int index = 0; ///< From 1.
    int diamond = 0;
    int bit32 = 0; ///< The bits of the steps taken.

    /// Whether its reward was taken.
    bool hadGetAward() const;
};

/// The level ladder, and the growth plan: a richer one that must be bought first.
class GrowActivity : public Activity, public IEventListener {
public:
    struct awardStruct : LadderStep {
        int level = 0;
        ActivityService type{};

        /// Whether it is reached, taken or not.
        bool canGetAward() const;
    };

    explicit GrowActivity(const ActivityRow& row);

    // The VIP level and the diamonds needed to buy the plan.
    const int limit;
    const int cost;

    bool isPlan() const { return row.type == DIAMOND_GROW_ACTIVITY; }
    static bool isPlanBought();
    std::vector<awardStruct> getAwards() const;

    std::string getDesc() const override;
    bool getIsOver() const override;

private:
    bool rewardWaits() const override;
};

class BattleActivity : public Activity, public IEventListener {
public:
    struct awardStruct : LadderStep {
        int limit = 0; ///< The stars needed.
        int sid = 0;   ///< The activity's.

        /// Whether it is reached, taken or not.
        bool canGetAward() const;
    };

    explicit BattleActivity(const ActivityRow& row);

    std::vector<awardStruct> getAwards() const;

private:
    bool rewardWaits() const override;
};

} // namespace ironshoal
