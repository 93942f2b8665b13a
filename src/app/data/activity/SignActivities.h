/// The two ten-day cycles of signing in: everyone's, and that of VIP players.
#pragma once

#include "app/config/StatusKeys.h"
#include "app/data/activity/Activity.h"
#include "app/data/award/AwardItem.h"
#include "framework/api/IEventListener.h"

#include <vector>

namespace ironshoal {

class SignActivity : public Activity {
public:
    /// One day of the cycle. Its answers follow the player's state.
    class awardStruct {
    public:
        awardStruct(Ref<const SignActivity> cycle, int index, AwardList proplist);

        int id;    ///< The activity's.
        int index; ///< The day, from 1.
        AwardList proplist;

        /// In spite of its name, true while today's sign-in is NOT yet done.
        bool hadGetAward() const { return !cycle_->isSignedToday(); }
        bool isToday() const { return index == cycle_->today(); }
        bool isNextDay() const { return index == cycle_->tomorrow(); }

    private:
        Ref<const SignActivity> cycle_;
    };

    virtual std::vector<awardStruct> getAwards() const;
    /// The day of the cycle, from 1 to 10.
    virtual int today() const = 0;
    int tomorrow() const;
    bool isSignedToday() const;
    /// Books today's sign-in; for the window to call once the server has agreed.
    virtual void bookSign();

protected:
    SignActivity(const ActivityRow& row, DailyKey signedKey) : Activity(row), signedKey_(signedKey) {}

private:
    DailyKey signedKey_;
};

/// Moves on by a day with each sign-in.
class GeneralSignAcitivity : public SignActivity {
public:
    explicit GeneralSignAcitivity(const ActivityRow& row) : SignActivity(row, DAILY_GENERAL_SIGN_OVER) {}

    int today() const override;
    void bookSign() override;

private:
    bool hasSignedThisRun() const;
    bool rewardWaits() const override;
};

/// Moves on with the calendar; day n is open from VIP level n.
class VipSignAcitivity : public SignActivity, public IEventListener {
public:
    explicit VipSignAcitivity(const ActivityRow& row);

    std::vector<awardStruct> getAwards() const override;
    int today() const override;
    std::string getDesc() const override { return endlessDesc(); }

private:
    bool rewardWaits() const override;
};

} // namespace ironshoal
