/// What the player pays for a scene: the process's processor time while the real frame loop shows it in a window.
#pragma once

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Screen.h"
#include "framework/GlobalEnum.h"
#include "support/Driver.h"

#include <chrono>
#include <functional>
#include <optional>

#include <sys/resource.h>

namespace ironshoal::bench {

/// The user and system time of every thread of the process so far, those that have ended included: the rasteriser's
/// threads belong to it.
inline double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Runs the frame loop that the program runs, sixty steps a second in real time and a picture whenever something
/// changed, in a window on the display of the player's size, and gives the process's share of one core over ten
/// seconds, after two for the scene to settle. `frame` steps the game. 100 is one core.
inline double cpuPercent(const std::function<void()>& frame) {
    using Wall = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    constexpr Seconds SETTLING{2};
    constexpr Seconds MEASURED{10};
    Screen window("Ironshoal", TALL_DESIGN, Screen::Mode::Window);
    const Wall::time_point begun = Wall::now();
    std::optional<std::pair<Wall::time_point, double>> start;
    double percent = 0;
    window.run(Director::getInstance(), [&] {
        frame();
        const Wall::time_point now = Wall::now();
        if (!start && now - begun >= SETTLING) {
            start.emplace(now, processorSeconds());
        } else if (start && now - start->first >= MEASURED) {
            percent = 100 * (processorSeconds() - start->second) / Seconds(now - start->first).count();
            window.stop();
        }
    });
    return percent;
}

inline double cpuPercent(Driver& game) {
    return cpuPercent([&] { game.step(); });
}

} // namespace ironshoal::bench
