#include "progress/TimeStamp.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/core/Clock.h"

namespace {
constexpr std::uint64_t kLocalKindBit = 1ULL << 63;
constexpr std::int64_t kTicksCeiling = std::int64_t{1} << 62;
constexpr std::uint64_t kTicksMask = static_cast<std::uint64_t>(kTicksCeiling) - 1;

// UTC ticks of an epoch moment. Absurd clock values are clamped: past the last
// representable moment to that moment, far before year 1 to what 62 bits can hold.
std::int64_t utcTicks(double epochSeconds) {
    if (std::isnan(epochSeconds)) epochSeconds = 0.0;
    constexpr double kLimitSeconds = 3.0e11;  // well inside +-2^62 ticks
    if (epochSeconds > kLimitSeconds) epochSeconds = kLimitSeconds;
    if (epochSeconds < -kLimitSeconds) epochSeconds = -kLimitSeconds;
    // Whole seconds and the fraction apart: a double alone loses ticks at today's dates.
    const double whole = std::floor(epochSeconds);
    const auto fraction = static_cast<std::int64_t>(std::floor((epochSeconds - whole) * TimeStamp::kTicksPerSecond));
    const std::int64_t ticks =
        TimeStamp::kUnixEpochTicks + static_cast<std::int64_t>(whole) * TimeStamp::kTicksPerSecond + fraction;
    return std::min(ticks, TimeStamp::kMaxTicks);
}
}  // namespace

std::int64_t TimeStamp::localTicks(double epochSeconds, int utcOffsetMinutes) {
    return utcTicks(epochSeconds) + static_cast<std::int64_t>(utcOffsetMinutes) * kTicksPerMinute;
}

std::string TimeStamp::encode(double epochSeconds, int /*utcOffsetMinutes*/) {
    // The moment is read as local time and stored as UTC ticks, so the zone cancels out.
    // The mask keeps the low bits of the two's-complement value, as the format stores them.
    const std::uint64_t bits = (static_cast<std::uint64_t>(utcTicks(epochSeconds)) & kTicksMask) | kLocalKindBit;
    return std::to_string(static_cast<std::int64_t>(bits));
}

std::optional<std::int64_t> TimeStamp::decodeLocalTicks(std::string_view stamp, int utcOffsetMinutes) {
    if (stamp.empty()) return std::nullopt;
    std::int64_t value = 0;
    const char* end = stamp.data() + stamp.size();
    const auto [ptr, ec] = std::from_chars(stamp.data(), end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;

    const auto bits = static_cast<std::uint64_t>(value);
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    // UTC-marked and unmarked values are taken as they are.
    if ((bits & kLocalKindBit) != 0) ticks += static_cast<std::int64_t>(utcOffsetMinutes) * kTicksPerMinute;
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return ticks;
}

std::string TimeStamp::now(const engine::Clock& clock) { return encode(clock.nowSeconds(), clock.utcOffsetMinutes()); }

std::int64_t TimeStamp::nowLocalTicks(const engine::Clock& clock) {
    return localTicks(clock.nowSeconds(), clock.utcOffsetMinutes());
}

std::optional<std::int64_t> TimeStamp::decodeLocalTicks(std::string_view stamp, const engine::Clock& clock) {
    return decodeLocalTicks(stamp, clock.utcOffsetMinutes());
}
