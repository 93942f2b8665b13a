/*
 * Counts a displayed number towards its target in timed steps that grow until the target is
 * reached.
 */
#include "framework/mComponent/MUIActiveNumber.h"

#include "engine/Scheduler.h"

#include <utility>

namespace ironshoal {

namespace {

constexpr int STEPS_PER_UNIT = 9;

} // namespace

void MUIActiveNumber::setNmb(std::int64_t number) {
    stopNumbAction();
    if (!curNmb_) {
        showNumber(number);
        return;
    }
    // The count starts afresh from the number on show, so a new target in mid-count begins with
    // small steps again.
    count_ = {.target = number};
    counting_ = schedule(handler(this, &MUIActiveNumber::advance), activeRate_ * FRAME_TIME);
}

void MUIActiveNumber::stopNumbAction() {
    if (counting_) {
        stopAction(std::exchange(counting_, nullptr));
    }
}

void MUIActiveNumber::showNumber(std::int64_t number) {
    curNmb_ = number;
    setString(std::to_string(number));
}

// The steps run 1 to 8, 11 to 99, 111 to 999 and so on, so that every digit keeps changing.
void MUIActiveNumber::advance() {
    count_.step += count_.unit;
    if (++count_.stepsOfUnit == STEPS_PER_UNIT) {
        count_.stepsOfUnit = 0;
        count_.unit = count_.unit * 10 + 1;
        count_.step = count_.unit;
    }
    // The clamp works both ways and never passes the target: from 0 to 100 the number shows 36
    // after eight steps, then 47, 69 and 100.
    showNumber(*curNmb_ + std::clamp(count_.target - *curNmb_, -count_.step, count_.step));
    if (curNmb_ == count_.target) {
        stopNumbAction();
    }
}

} // namespace ironshoal
