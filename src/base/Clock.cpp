#include "base/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace ironshoal {

double SystemClock::seconds() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::zoneOffset() const {
    const std::time_t time = now();
    std::tm local{};
    localtime_r(&time, &local);
    return static_cast<int>(local.tm_gmtoff);
}

double ManualClock::seconds() const {
    // Rounded so that sixty steps of a sixtieth make exactly one second.
    constexpr double STEPS_PER_SECOND = 1e4;
    return static_cast<double>(start_) + std::round(elapsed_ * STEPS_PER_SECOND) / STEPS_PER_SECOND;
}

} // namespace ironshoal
