/// What the player pays for a scene: the process's processor time while the real frame loop shows it in a window.
#pragma once

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Screen.h"
#include "framework/GlobalEnum.h"
#include "support/Driver.h"

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <optional>

#include <sys/resource.h>

namespace ironshoal::bench {

/// The rasteriser's threads as the game's window has them. A figure makes its offscreen screen before its window, and
/// the first screen of a process decides for every later one.
inline void asThePlayerHasIt() {
    Screen::limitRasteriserThreads();
}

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
/// seconds, after five for the scene to settle. `frame` steps the game. 100 is one core.
///
/// A scene just shown draws more pictures, and larger ones, for its first three seconds or so, until the layers that
/// keep their still parts have found them. That is paid once on entering the scene, so the measurement begins after it.
inline double cpuPercent(const std::function<void()>& frame) {
    using Wall = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    constexpr Seconds SETTLING{5};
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

/// The same for a scene that the game plays by itself. Throws when the scene has not stayed, so that no figure is of
/// another: when `shown` has gone, or another window has come over it, as the result of a fight that ended.
inline double cpuPercent(Driver& game, std::string_view shown) {
    const std::string window = game.topWindow();
    const double percent = cpuPercent([&] { game.step(); });
    if (!game.has(shown) || game.topWindow() != window) {
        const std::string over = game.topWindow();
        throw std::runtime_error(fmt::format("{} did not stay while it was measured (the window on top: {})", shown,
                                             over.empty() ? "none" : over));
    }
    return percent;
}

} // namespace ironshoal::bench
