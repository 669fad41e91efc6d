/*
 * Reads the system clock and zone until overridden; time and zone are overridden separately.
 */
#include "Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

double Clock::nowSeconds() const {
    if (manual_) return manualNow_;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Floor, not a plain cast, so times before 1970 round down too: -0.5 gives -1.
std::int64_t Clock::nowWholeSeconds() const { return static_cast<std::int64_t>(std::floor(nowSeconds())); }

int Clock::utcOffsetMinutes() const {
    if (manualZone_) return offsetMinutes_;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

void Clock::set(double epochSeconds) {
    manual_ = true;
    manualNow_ = epochSeconds;
}

void Clock::advance(double seconds) {
    // Freezes the current time first; from then on it moves only by set() and advance().
    if (!manual_) set(nowSeconds());
    manualNow_ += seconds;
}

void Clock::setUtcOffsetMinutes(int minutes) {
    manualZone_ = true;
    offsetMinutes_ = minutes;
}

}  // namespace engine
