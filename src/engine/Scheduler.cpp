/*
 * Keeps delayed and repeated calls in one list, and runs those that are due as each step moves the
 * frame count on. Stopping a timer only empties its call, and the end of a step removes it.
 */
#include "engine/Scheduler.h"

#include "base/Log.h"

#include <algorithm>
#include <cmath>

namespace ironshoal {
namespace {

// At least 1, so that a timer added during a step waits for a later one: 0.5 seconds give 30
// frames, and 0 gives 1.
std::int64_t framesIn(double seconds) {
    return std::max<std::int64_t>(1, std::llround(seconds * FRAMES_PER_SECOND));
}

} // namespace

TimerHandle Scheduler::performWithDelay(Callback<> call, double delay) {
    return add(std::move(call), framesIn(delay), 0);
}

TimerHandle Scheduler::schedule(Callback<> call, double interval) {
    return add(std::move(call), framesIn(interval), framesIn(interval));
}

void Scheduler::unschedule(TimerHandle& handle) {
    const auto timer = std::ranges::find(timers_, std::exchange(handle, TimerHandle::None), &Timer::handle);
    if (timer != timers_.end()) {
        timer->call = {};
    }
}

void Scheduler::step() {
    ++frame_;
    // By index, because a call may add timers.
    for (std::size_t index = 0; index < timers_.size(); ++index) {
        Timer& timer = timers_[index];
        if (timer.dueFrame <= frame_) {
            timer.dueFrame += timer.period;
            // The call is taken out of the list first, because one that adds timers may move the
            // list's storage while it runs.
            isolated(timer.period > 0 ? Callback<>(timer.call) : std::exchange(timer.call, {}));
        }
    }
    std::erase_if(timers_, [](const Timer& timer) { return !timer.call; });
}

TimerHandle Scheduler::add(Callback<> call, std::int64_t delay, std::int64_t period) {
    const auto handle = TimerHandle{++lastHandle_};
    timers_.push_back({handle, frame_ + delay, period, std::move(call)});
    return handle;
}

} // namespace ironshoal
