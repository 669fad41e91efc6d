#pragma once

#include <cstdint>

namespace engine {

// Wall-clock time and the local time zone, injectable so that tests and the driver
// can set and advance it. Game time is separate (FrameTime).
class Clock {
public:
    // Follows the system clock and zone until set.
    Clock() = default;

    // Seconds since 1970-01-01 00:00 UTC, with a fraction.
    double nowSeconds() const;
    std::int64_t nowWholeSeconds() const;
    // Local time = UTC + this many minutes.
    int utcOffsetMinutes() const;

    void set(double epochSeconds);
    void advance(double seconds);
    void setUtcOffsetMinutes(int minutes);
    bool manual() const { return manual_; }

private:
    bool manual_ = false;
    double manualNow_ = 0.0;
    bool manualZone_ = false;
    int offsetMinutes_ = 0;
};

}  // namespace engine
