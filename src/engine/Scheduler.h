/// Delayed and repeated calls that belong to no node, and so run on through changes of scene.
#pragma once

#include "base/Callback.h"
#include "base/Service.h"

#include <cstdint>
#include <vector>

namespace ironshoal {

inline constexpr int FRAMES_PER_SECOND = 60;
inline constexpr double FRAME_TIME = 1.0 / FRAMES_PER_SECOND;

enum class TimerHandle : std::uint64_t { None };

/// Time is counted in frames. A call made with no delay comes at the next frame, and a timer ends with its owner.
class Scheduler : public Service<Scheduler> {
public:
    TimerHandle performWithDelay(Callback<> call, double delay = 0);
    /// The first call comes after one interval; with an interval of 0, at every frame.
    TimerHandle schedule(Callback<> call, double interval = 0);
    /// Stops the timer, if it still runs, and clears the handle.
    void unschedule(TimerHandle& handle);

    /// Advances by one frame.
    void step();
    /// The seconds of play so far. Unlike the clock's time, it never jumps.
    double elapsed() const { return static_cast<double>(frame_) / FRAMES_PER_SECOND; }

private:
    struct Timer {
        TimerHandle handle;
        std::int64_t dueFrame;
        std::int64_t period; ///< 0 for a single call.
        Callback<> call;
    };

    TimerHandle add(Callback<> call, std::int64_t delay, std::int64_t period);

    std::vector<Timer> timers_;
    std::int64_t frame_ = 0;
    std::uint64_t lastHandle_ = 0;
};

} // namespace ironshoal
