#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Clock;
}

// The "sysString" time stamp: the decimal text of a 64-bit value holding the UTC tick
// count (100 ns since 0001-01-01 00:00 UTC) of a local-clock moment, marked as local
// time by bit 63. Reading converts back to local ticks with the current UTC offset.
class TimeStamp {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // Ticks of 1970-01-01 00:00 UTC.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // Ticks of 9999-12-31 23:59:59.9999999, the last representable moment.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // Local ticks of a moment given as UTC epoch seconds, in a zone of that offset.
    static std::int64_t localTicks(double epochSeconds, int utcOffsetMinutes);

    // The stamp of a moment read from a local clock with that offset. The stored value is
    // UTC, so the offset does not change it.
    static std::string encode(double epochSeconds, int utcOffsetMinutes);
    // The stamp's moment in local ticks under the given offset; empty when the text is not
    // a whole decimal number or names no representable moment.
    static std::optional<std::int64_t> decodeLocalTicks(std::string_view stamp, int utcOffsetMinutes);

    // The same, on the engine's clock and zone.
    static std::string now(const engine::Clock& clock);
    static std::int64_t nowLocalTicks(const engine::Clock& clock);
    static std::optional<std::int64_t> decodeLocalTicks(std::string_view stamp, const engine::Clock& clock);
};
