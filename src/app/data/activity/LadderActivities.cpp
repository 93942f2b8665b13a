/*
 * Turns a row's milestones into steps that pay diamonds, for the player's level and for battle
 * stars. Steps are built anew on each getAwards call and copy the bits of taken rewards from the
 * player's status, so a list kept by a caller goes stale after a reward is taken. Both kinds
 * listen for the event that raises their figure and then check again whether a reward waits.
 */
#include "app/data/activity/LadderActivities.h"

#include "app/data/EventType.h"
#include "app/data/player/Player.h"
#include "app/data/player/battleContainer.h"
#include "framework/Format.h"

#include <algorithm>

namespace ironshoal {
namespace {

/// The row's milestones as steps, each with its threshold in the field `threshold`.
template <class Step>
std::vector<Step> stepsOf(const Activity& activity, StatusKey takenKey, int Step::*threshold) {
    std::vector<Step> steps;
    for (const Milestone& milestone : activity.row.milestones) {
        Step& step = steps.emplace_back();
        step.id = activity.id;
        // The step is already in the list, so the size gives 1 for the first.
        step.index = static_cast<int>(steps.size());
        step.diamond = milestone.diamonds;
        step.bit32 = Player::getInstance().getStatus(takenKey);
        // The caller says which field takes the threshold, which lets both step types share this
        // function.
        step.*threshold = milestone.threshold;
    }
    return steps;
}

template <class Step>
bool anyWaits(const std::vector<Step>& steps) {
    return std::ranges::any_of(steps, [](const Step& step) { return step.canGetAward() && !step.hadGetAward(); });
}

} // namespace

bool LadderStep::hadGetAward() const {
    return mbit32::getPositionBit(bit32, index);
}

bool GrowActivity::awardStruct::canGetAward() const {
    // The level ladder needs only the level, while the plan pays nothing until it is bought. The
    // level is read at the time of the call, unlike the taken bits, which were copied.
    return (type != DIAMOND_GROW_ACTIVITY || isPlanBought()) && Player::getInstance().level() >= level;
}

GrowActivity::GrowActivity(const ActivityRow& row) : Activity(row), limit(row.vipLevel), cost(row.price) {
    // The subscription lasts as long as the record unless destory ends it, which the box calls for
    // records it drops.
    addEvent(COMMAND_PLAYER_LEVEL_UP, handler(this, &Activity::checkRemind));
}

bool GrowActivity::isPlanBought() {
    return Player::getInstance().getStatus(STATUS_GROW_PLAN) == 1;
}

std::vector<GrowActivity::awardStruct> GrowActivity::getAwards() const {
    // The plan and the ladder record their taken steps under separate statuses, so taking one's
    // reward leaves the other's open.
    auto steps = stepsOf(*this, isPlan() ? STATUS_ACTIVITY_DIAMONDGROW : STATUS_ACTIVITY_GROW, &awardStruct::level);
    for (auto& step : steps) {
        // The step has no link back to its activity, so canGetAward needs the type to know whether
        // the purchase counts.
        step.type = row.type;
    }
    return steps;
}

std::string GrowActivity::getDesc() const {
    return isPlan() ? endlessDesc() : Activity::getDesc();
}

bool GrowActivity::getIsOver() const {
    // Only the plan can be over, once its last reward is taken. With no milestones at all it is
    // over from the start, as all_of holds for an empty list.
    return isPlan() && std::ranges::all_of(getAwards(), &LadderStep::hadGetAward);
}

bool GrowActivity::rewardWaits() const {
    // A plan's reward can wait even when the activity isn't running, while the ladder's counts
    // only during its run.
    return (isPlan() || isstart) && anyWaits(getAwards());
}

bool BattleActivity::awardStruct::canGetAward() const {
    return Player::getInstance().battleContainer().getStarCount() >= limit;
}

BattleActivity::BattleActivity(const ActivityRow& row) : Activity(row) {
    addEvent(COMMAND_BATTLESTAR_UP, handler(this, &Activity::checkRemind));
}

std::vector<BattleActivity::awardStruct> BattleActivity::getAwards() const {
    auto steps = stepsOf(*this, STATUS_ACTIVITY_BATTLE, &awardStruct::limit);
    for (auto& step : steps) {
        // The shared builder fills in the id alone, so the sid is added here.
        step.sid = sid;
    }
    return steps;
}

bool BattleActivity::rewardWaits() const {
    // Steps left untaken stop counting as soon as the activity is closed, at the next checkRemind.
    return isstart && anyWaits(getAwards());
}

} // namespace ironshoal
