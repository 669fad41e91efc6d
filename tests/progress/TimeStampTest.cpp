/*
 * Checks the text form of a moment: a signed 64-bit decimal with the ticks in its low 62 bits and
 * the kind of time in the top two. Encoding takes UTC seconds since 1970; decoding adds the zone
 * offset in minutes to give local ticks, or nothing if the text is unusable. Expected values are
 * fixed numbers, so a change of format shows up even if both directions change together.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "platform/engine/core/Clock.h"
#include "progress/TimeStamp.h"

namespace {

constexpr double kNewYear2024 = 1704067200.0;  // 2024-01-01 00:00:00 UTC
constexpr std::int64_t kNewYear2024Ticks = 638396640000000000;
// The top bit plus the ticks above: -9223372036854775808 + 638396640000000000.
constexpr const char* kNewYear2024Stamp = "-8584975396854775808";

// The parameter is the zone's offset from UTC in minutes.
class TimeStampZoneTest : public ::testing::TestWithParam<int> {};

TEST_P(TimeStampZoneTest, StoresTheUtcMomentWhateverTheZone) {
    EXPECT_EQ(TimeStamp::encode(kNewYear2024, GetParam()), kNewYear2024Stamp);
}

TEST_P(TimeStampZoneTest, ReadsBackAsLocalTicksOfTheCurrentZone) {
    const int offset = GetParam();
    const auto local = TimeStamp::decodeLocalTicks(kNewYear2024Stamp, offset);
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(*local, kNewYear2024Ticks + offset * TimeStamp::kTicksPerMinute);
    EXPECT_EQ(*local, TimeStamp::localTicks(kNewYear2024, offset));
}

// Covers both ends, UTC-12 and UTC+14, and a half-hour zone at 330.
INSTANTIATE_TEST_SUITE_P(Zones, TimeStampZoneTest, ::testing::Values(0, 60, -480, 330, 840, -720));

TEST(TimeStampTest, KeepsSubSecondTicksAtTodaysDates) {
    // A double holding ticks directly would lose the last digits.
    const std::string stamp = TimeStamp::encode(kNewYear2024 + 0.1234567, 0);
    // Doubles near 6.4e17 lie 128 apart, too coarse for single ticks.
    EXPECT_EQ(TimeStamp::decodeLocalTicks(stamp, 0), kNewYear2024Ticks + 1234567);
}

TEST(TimeStampTest, DayDifferenceOfTwoStampsIgnoresTheZone) {
    const auto last = TimeStamp::decodeLocalTicks(TimeStamp::encode(kNewYear2024, 120), 120);
    // One minute short of a full day, so whole-day division gives 0; the added minute makes it
    // exactly 1.
    const auto now = TimeStamp::localTicks(kNewYear2024 + 86400 - 60, 120);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ((now - *last) / TimeStamp::kTicksPerDay, 0);
    EXPECT_EQ((now + 60 * TimeStamp::kTicksPerSecond - *last) / TimeStamp::kTicksPerDay, 1);
}

TEST(TimeStampTest, UnmarkedValuesCarryTheirTicksAsTheyAre) {
    // Bit 62 alone marks UTC; the 60-minute offset must not be added, nor for a value with no
    // mark.
    const std::int64_t utcMarked = (std::int64_t{1} << 62) | kNewYear2024Ticks;
    EXPECT_EQ(TimeStamp::decodeLocalTicks(std::to_string(utcMarked), 60), kNewYear2024Ticks);
    EXPECT_EQ(TimeStamp::decodeLocalTicks(std::to_string(kNewYear2024Ticks), 60), kNewYear2024Ticks);
}

TEST(TimeStampTest, BeforeYearOneWrapsIntoSixtyTwoBits) {
    const double yearZero = -62135596800.0 - 86400.0;  // one day before 0001-01-01
    const std::string stamp = TimeStamp::encode(yearZero, 0);
    const auto bits = static_cast<std::uint64_t>(std::stoll(stamp));
    EXPECT_NE(bits & (1ULL << 63), 0u);
    // Minus one day wraps to 2^62 less a day's ticks, leaving the top bit untouched.
    EXPECT_EQ(bits & ~(1ULL << 63), static_cast<std::uint64_t>((std::int64_t{1} << 62) - TimeStamp::kTicksPerDay));
}

TEST(TimeStampTest, UnreadableStampsGiveNothing) {
    // The entire text must be digits with an optional minus; spaces, a plus sign, trailing
    // characters and overflow are refused.
    for (const char* bad : {"", " ", "abc", "12x", "-", "+5", "99999999999999999999", " -8584975396854775808",
                            "-8584975396854775808 ", "1.5"})
        EXPECT_EQ(TimeStamp::decodeLocalTicks(bad, 0), std::nullopt) << '"' << bad << '"';
}

TEST(TimeStampTest, TicksBeyondTheLastMomentAreUnreadable) {
    // All 62 tick bits set lies past 9999-12-31.
    const std::int64_t tooLate = static_cast<std::int64_t>((1ULL << 63) | ((1ULL << 62) - 1));
    EXPECT_EQ(TimeStamp::decodeLocalTicks(std::to_string(tooLate), 0), std::nullopt);
    // A zone that pushes the first moment below zero.
    const std::int64_t first = static_cast<std::int64_t>(1ULL << 63);
    EXPECT_EQ(TimeStamp::decodeLocalTicks(std::to_string(first), -60), std::nullopt);
}

TEST(TimeStampTest, AbsurdClockValuesStillGiveAReadableStamp) {
    // Infinite-like values and NaN have no integer counterpart, so encode must deal with them
    // before converting.
    for (double seconds : {1e300, -1e300, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(TimeStamp::encode(seconds, 0).empty());
    EXPECT_TRUE(TimeStamp::decodeLocalTicks(TimeStamp::encode(1e300, 0), 0).has_value());
}

TEST(TimeStampTest, WrappersUseTheEngineClockAndZone) {
    engine::Clock clock;
    clock.set(kNewYear2024);
    clock.setUtcOffsetMinutes(-300);
    EXPECT_EQ(TimeStamp::now(clock), kNewYear2024Stamp);
    EXPECT_EQ(TimeStamp::nowLocalTicks(clock), kNewYear2024Ticks - 300 * TimeStamp::kTicksPerMinute);
    EXPECT_EQ(TimeStamp::decodeLocalTicks(kNewYear2024Stamp, clock), TimeStamp::nowLocalTicks(clock));
}

}  // namespace
