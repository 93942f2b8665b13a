/*
 * Works out which day of a ten-day cycle the player is on and whether its reward waits. The state
 * lives in Player's statuses and a daily flag, so the answers are computed afresh on every call.
 * One cycle takes its day from a stored count of sign-ins, the other from the days since a stored
 * date.
 */
#include "app/data/activity/SignActivities.h"

#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/award/Rewards.h"
#include "app/data/player/Player.h"

namespace ironshoal {
namespace {

constexpr int CYCLE_DAYS = 10;

/// The day, from 1, that comes after so many days of the cycle.
int dayAfter(std::int64_t days) {
    // C++'s % keeps the sign, so the second step brings negatives back: 10 gives 1, 13 gives 4 and
    // -1 gives 10.
    return static_cast<int>((days % CYCLE_DAYS + CYCLE_DAYS) % CYCLE_DAYS) + 1;
}

int status(StatusKey key) {
    return Player::getInstance().getStatus(key);
}

} // namespace

SignActivity::awardStruct::awardStruct(Ref<const SignActivity> cycle, int index, AwardList proplist)
    : id(cycle->id), index(index), proplist(std::move(proplist)), cycle_(std::move(cycle)) {}

std::vector<SignActivity::awardStruct> SignActivity::getAwards() const {
    const auto self = std::static_pointer_cast<const SignActivity>(shared_from_this());
    std::vector<awardStruct> days;
    for (int day = 0; const auto& rewards : row.days) {
        days.emplace_back(self, ++day, makeAwardList(rewards));
    }
    return days;
}

int SignActivity::tomorrow() const {
    return dayAfter(today());
}

bool SignActivity::isSignedToday() const {
    return Player::getInstance().getDailyStatus(signedKey_) != 0;
}

void SignActivity::bookSign() {
    Player::getInstance().setDailyStatus(signedKey_, 1);
}

bool GeneralSignAcitivity::hasSignedThisRun() const {
    return status(STATUS_GENERAL_SIGN_ID) == id;
}

int GeneralSignAcitivity::today() const {
    if (!hasSignedThisRun()) {
        return 1;
    }
    const std::int64_t signs = status(STATUS_GENERAL_SIGN_TIMES);
    // Once today is signed the count includes it: after the third sign-in 3 - 1 gives day 3, and
    // tomorrow 3 gives day 4.
    return dayAfter(isSignedToday() ? signs - 1 : signs);
}

void GeneralSignAcitivity::bookSign() {
    auto& player = Player::getInstance();
    // today() depends on the id and the daily flag, so it is stored before either changes. With
    // the id first, a new run would continue the old count; with the flag first, the count would
    // not advance.
    player.setStatus(STATUS_GENERAL_SIGN_TIMES, today());
    player.setStatus(STATUS_GENERAL_SIGN_ID, id);
    SignActivity::bookSign();
}

bool GeneralSignAcitivity::rewardWaits() const {
    // The daily flag alone is not enough: it may stem from an earlier run on the same day.
    return isstart && !(hasSignedThisRun() && isSignedToday());
}

VipSignAcitivity::VipSignAcitivity(const ActivityRow& row) : SignActivity(row, DAILY_VIP_SIGN_OVER) {
    addEvent(COMMAND_PLAYER_CHARGE_CHANGE, handler(this, &Activity::checkRemind));
}

std::vector<SignActivity::awardStruct> VipSignAcitivity::getAwards() const {
    auto days = SignActivity::getAwards();
    for (const auto& day : days) {
        for (const auto& reward : day.proplist) {
            reward->specily = true;
        }
    }
    return days;
}

int VipSignAcitivity::today() const {
    const Timestamp firstSign = status(STATUS_VIP_SIGN_DATE);
    const auto& timer = ServerTimer::getInstance();
    // No date yet means day 1; 12 days after the first sign-in is day 3.
    return firstSign == 0 ? 1 : dayAfter(timer.getDay() - timer.getDay(firstSign));
}

bool VipSignAcitivity::rewardWaits() const {
    return !isSignedToday() && today() <= Player::getInstance().vipLevel();
}

} // namespace ironshoal
