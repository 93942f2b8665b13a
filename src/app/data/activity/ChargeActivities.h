/// The activities that reward buying diamonds.
#pragma once

#include "app/data/activity/Activity.h"
#include "app/data/award/AwardItem.h"

#include <vector>

namespace ironshoal {

class propInfo;

/// An item for each threshold of diamonds bought. The details bring the steps, the live data the player's progress.
class AccumulatedRechargeActivity : public Activity {
public:
    struct awardstruct {
        int id = 0;    ///< The activity's.
        int index = 0; ///< From 1.
        Ref<propInfo> prop;
        int limitdiamond = 0;
        int state = 0; ///< The bits of the steps taken.
        int currentcharge = 0;

        void setState(int bits) { state = bits; }
        void setCurrentCharge(int amount) { currentcharge = amount; }
        /// Whether it is reached, taken or not.
        bool canGetAward() const { return currentcharge >= limitdiamond; }
        /// Whether its reward was taken.
        bool isGetAward() const;
    };

    using Activity::Activity;

    const std::vector<Ref<awardstruct>>& getAwards() const { return awards_; }
    const std::vector<int>& getLimits() const { return limits_; }
    /// The diamonds short of the next threshold; 0 after the last, and before the live data.
    int getCloseChargeLevel() const;

    void bytesdetailRead(ByteBuffer& data) override;
    void bytesDynamicInfoRead(ByteBuffer& data) override;

private:
    std::vector<int> limits_;
    std::vector<Ref<awardstruct>> awards_;
    std::optional<int> charged_;
};

/// Gifts that come with the first purchase.
class FirstChargeActivity : public Activity {
public:
    using Activity::Activity;

    AwardList getAwards() const;
    std::string getDesc() const override { return endlessDesc(); }
    bool getIsOver() const override;
};

/// The ranking of today's purchases. It is never listed: make one and ask for its live data.
class DailyChargeActivity : public Activity {
public:
    struct Rank {
        std::string name;
        double cash = 0;
    };

    DailyChargeActivity();
    using Activity::Activity;

    /// By place; nothing where nobody holds it.
    std::vector<std::optional<Rank>> chargeranks;
    double mycash = 0;
    int myrank = 0; ///< 0 when not ranked.

    bool isShow() const override { return false; }
    void bytesWrite(ByteBuffer& data) const override;
    void bytesDynamicInfoRead(ByteBuffer& data) override;
};

} // namespace ironshoal
