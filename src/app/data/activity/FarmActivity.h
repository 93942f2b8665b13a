/// The activity that rewards gathering: for each resource, a row of ever larger goals.
#pragma once

#include "app/data/activity/Activity.h"
#include "app/data/award/AwardItem.h"

#include <vector>

namespace ironshoal {

/// The goals of one resource. They are counted from 1.
struct Farmdata {
    struct Goal {
        int index = 0;
        std::int64_t capacity = 0; ///< The amount to gather.
        Ref<AwardItem> award;
    };

    BuildingKind state{}; ///< The resource, by the building that yields it.
    int activityid = 0;
    std::vector<Goal> datas;
    int collect = 0;    ///< The amount gathered.
    int awardstate = 0; ///< The bits of the goals whose reward was taken.
    int current = 1;    ///< The goal that the next `GetActivityAwardConnect` is for.

    std::string getIcon() const;
    std::string getName() const;
    /// A goal in words, given its amount as text.
    std::string getDesc(const std::string& amount) const;

    /// Whether a goal is reached.
    bool iscompleted(int goal) const;
    /// Whether a goal's reward was taken.
    bool isGetrewards(int goal) const;
    /// How many rewards were taken.
    int getCopletedCount() const;
    /// Whether a reward waits.
    bool isCompleteNotReward() const;

    void setCurrentIndex(int goal) { current = goal; }
    void setHadreward(int goal);

    void bytesWrite(ByteBuffer& data) const;
    void bytesRead(ByteBuffer& data);
};

class FarmActivity : public Activity {
public:
    using Activity::Activity;

    /// Metal, oil, titanium, uranium and coin, in that order.
    const std::vector<Ref<Farmdata>>& getFarmdata();

    void bytesDynamicInfoRead(ByteBuffer& data) override;

private:
    void init();

    std::vector<Ref<Farmdata>> farmdata_;
};

} // namespace ironshoal
