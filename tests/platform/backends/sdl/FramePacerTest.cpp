/*
 * Checks frame timing with time points passed in by hand, so no test sleeps or reads a clock: rate
 * limits, measured frame length and the schedule of deadlines.
 */
#include <gtest/gtest.h>

#include "platform/backends/sdl/FramePacer.h"

namespace {

using desktop::FramePacer;
using std::chrono::milliseconds;

const FramePacer::Clock::time_point t0{std::chrono::seconds(1000)};

TEST(FramePacer, RequestedRateIsBoundedAndZeroMeansTheDefault) {
    EXPECT_EQ(FramePacer::effectiveRate(30), 30);
    EXPECT_EQ(FramePacer::effectiveRate(0), 60);
    EXPECT_EQ(FramePacer::effectiveRate(-1), 60);
    EXPECT_EQ(FramePacer::effectiveRate(100000), FramePacer::kMaxRate);
}

TEST(FramePacer, FrameSecondsAreRealTimeClampedAfterAStall) {
    FramePacer pacer;
    EXPECT_FLOAT_EQ(pacer.frameSeconds(t0, 30), 1.0f / 30.0f) << "the first frame";
    EXPECT_NEAR(pacer.frameSeconds(t0 + milliseconds(20), 30), 0.02f, 1e-5f);
    // Five seconds have passed since the last call, but the result is capped so that a stall does
    // not become one huge step.
    EXPECT_FLOAT_EQ(pacer.frameSeconds(t0 + milliseconds(5020), 30), FramePacer::kMaxFrameSeconds);
}

TEST(FramePacer, DeadlinesStepByThePeriodWithoutDrift) {
    FramePacer pacer;
    EXPECT_EQ(pacer.nextDeadline(t0, 50), t0);
    EXPECT_EQ(pacer.nextDeadline(t0 + milliseconds(5), 50), t0 + milliseconds(20));
    // A frame that took a little long is made up for by the next one.
    EXPECT_EQ(pacer.nextDeadline(t0 + milliseconds(43), 50), t0 + milliseconds(40));
    // At 50 frames a second the period is 20 ms. The late frame got 40, already past at 43, so it
    // need not wait, and the next returns to the grid at 60.
    EXPECT_EQ(pacer.nextDeadline(t0 + milliseconds(45), 50), t0 + milliseconds(60));
}

TEST(FramePacer, FallingFarBehindRestartsTheScheduleInsteadOfRacing) {
    FramePacer pacer;
    pacer.nextDeadline(t0, 50);
    // The old deadline of 20 is dropped, so the schedule restarts at 500 and continues at 520.
    EXPECT_EQ(pacer.nextDeadline(t0 + milliseconds(500), 50), t0 + milliseconds(500));
    EXPECT_EQ(pacer.nextDeadline(t0 + milliseconds(505), 50), t0 + milliseconds(520));
}

}  // namespace
