/// The one source of time, which tests replace with one that they turn by hand.
#pragma once

#include "base/Service.h"

#include <cstdint>

namespace ironshoal {

/// A point in calendar time, in whole seconds since 1970 UTC.
using Timestamp = std::int64_t;

class Clock : public Service<Clock> {
public:
    virtual ~Clock() = default;

    /// The device's calendar time in seconds since 1970 UTC. It jumps when someone sets the device's clock.
    virtual double seconds() const = 0;
    /// How many seconds the device's time zone lies east of UTC.
    virtual int zoneOffset() const = 0;

    Timestamp now() const { return static_cast<Timestamp>(seconds()); }
};

class SystemClock final : public Clock {
public:
    double seconds() const override;
    int zoneOffset() const override;
};

class ManualClock final : public Clock {
public:
    /// 2027-03-10 10:00 UTC, a Wednesday.
    static constexpr Timestamp DEFAULT_START = 1804672800;

    explicit ManualClock(Timestamp start = DEFAULT_START, int zoneOffset = 0) : start_(start), zone_(zoneOffset) {}

    double seconds() const override;
    int zoneOffset() const override { return zone_; }

    void advance(double seconds) { elapsed_ += seconds; }

private:
    Timestamp start_;
    double elapsed_ = 0;
    int zone_;
};

} // namespace ironshoal
