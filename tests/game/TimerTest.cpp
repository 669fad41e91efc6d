/*
 * Checks the level timer: how it formats a time, counts down or up with frame time, pauses, stops
 * and fails the level when it runs out. The tests set the timer's fields directly, start it, step
 * frames of 1/60 s, and compare the value, the label and the stored running flag. Run-out is
 * followed further, through the level manager to the failed menu, the log and the app events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "game/GameManager.h"
#include "game/Timer.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/AppEvents.h"
#include "progress/PrefKeys.h"

namespace {

// A timer with its label, and a level manager that only has to show the failed screen.
class TimerTest : public ::testing::Test {
protected:
    TimerTest() : engine_({}) {
        // App events are static and outlive a test, so those of an earlier one are dropped first.
        sdk::AppEvents::reset();
        // The timer reaches the level manager through this object name; the test that renames the
        // object relies on it.
        engine::GameObject& managerObject = engine_.createObject("Game Manager");
        managerObject.setActive(false);  // its level set-up is not under test here
        manager_ = &managerObject.addComponent<GameManager>();
        manager_->Joystick = &engine_.createObject("Movement");
        manager_->JoystickCanvas = &engine_.createObject("JoystickCanvas");
        failedMenu_ = &engine_.createObject("LevelFailedMenu");
        failedMenu_->setActive(false);
        manager_->LevelFailedMenu = failedMenu_;

        engine::GameObject& clock = engine_.createObject("Timer");
        label_ = &clock.addComponent<engine::Text>();
        timer_ = &clock.addComponent<Timer>();
        timer_->timeText = label_;
    }

    void frames(int n) { engine_.stepFrames(n, 1.0f / 60.0f); }
    // The fallback of -1 keeps a flag that was never written apart from 0 for stopped and 1 for
    // running.
    int timerRunningPref() { return engine_.prefs().getInt(PrefKeys::kTimerRunning, -1); }
    long logged(const std::string& text) {
        const auto& lines = engine_.log().captured();
        return std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
    }

    engine::Engine engine_;
    GameManager* manager_ = nullptr;
    engine::GameObject* failedMenu_ = nullptr;
    engine::Text* label_ = nullptr;
    Timer* timer_ = nullptr;
};

struct FormatCase {
    float seconds;
    const char* shown;
};

// Formatting is a static function, so these cases need no engine.
class TimerFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TimerFormatTest, ShowsWholeMinutesAndSecondsPaddedToTwoDigits) {
    EXPECT_EQ(Timer::formatTime(GetParam().seconds), GetParam().shown);
}

// Fractions are cut off, not rounded: 65.5 gives 1 minute and 5 seconds, and 59.99 stays at 59.
// Minutes have no upper limit, so 6000 / 60 shows three digits. Negative and NaN input shows zero.
INSTANTIATE_TEST_SUITE_P(Values, TimerFormatTest,
                         ::testing::Values(FormatCase{25.0f, "00:25"}, FormatCase{65.5f, "01:05"},
                                           FormatCase{59.99f, "00:59"}, FormatCase{6000.0f, "100:00"},
                                           FormatCase{0.0f, "00:00"}, FormatCase{-3.2f, "00:00"},
                                           FormatCase{std::numeric_limits<float>::quiet_NaN(), "00:00"}));

TEST_F(TimerTest, StartsFromTheValueItHoldsAndCountsDownInFrameTime) {
    timer_->timeRemaining = 25.0f;
    timer_->DisplayTime(timer_->timeRemaining);
    frames(30);
    EXPECT_EQ(label_->text, "00:25");  // not started yet

    // The 99 passed here has no effect; the countdown goes on from the 25 in the field.
    timer_->StartTimerWithTimeAndMode(99.0f, true);
    EXPECT_TRUE(timer_->timerIsRunning);
    EXPECT_EQ(timerRunningPref(), 1);
    // The extra frame takes the value clear of a whole second: 25 - 61/60 is about 23.98, which
    // shows as 23.
    frames(61);
    EXPECT_NEAR(timer_->timeRemaining, 25.0f - 61.0f / 60.0f, 1e-3);
    EXPECT_EQ(label_->text, "00:23");
}

TEST_F(TimerTest, PauseHoldsTheValueAndContinueResumesFromIt) {
    timer_->timeRemaining = 10.0f;
    timer_->StartTimerWithTimeAndMode(10.0f, true);
    frames(60);
    timer_->pauseTimer();
    EXPECT_EQ(timerRunningPref(), 0);
    const float held = timer_->timeRemaining;
    const std::string shown = label_->text;
    frames(120);
    // Exact equality is right here, as a paused timer must not touch the value at all.
    EXPECT_EQ(timer_->timeRemaining, held);
    EXPECT_EQ(label_->text, shown);

    timer_->continueTimer();
    EXPECT_EQ(timerRunningPref(), 1);
    frames(60);
    EXPECT_NEAR(timer_->timeRemaining, held - 1.0f, 1e-3);
}

TEST_F(TimerTest, StopReturnsTheValueOfItsModeAndFreezesTheDisplay) {
    timer_->timeRemaining = 12.3f;
    timer_->StartTimerWithTimeAndMode(0.0f, true);
    // No frame runs between start and stop, so the countdown value comes back unchanged.
    EXPECT_FLOAT_EQ(timer_->StopTimer(), 12.3f);
    EXPECT_EQ(timerRunningPref(), 0);
    frames(30);
    EXPECT_FLOAT_EQ(timer_->timeRemaining, 12.3f);

    timer_->timeCount = 4.0f;
    // With false the timer counts up from timeCount, so 60 frames turn 4 into 5, and StopTimer
    // returns that field instead.
    timer_->StartTimerWithTimeAndMode(0.0f, false);
    frames(60);
    EXPECT_NEAR(timer_->StopTimer(), 5.0f, 1e-3);
    EXPECT_EQ(label_->text, "00:05");
    EXPECT_FLOAT_EQ(timer_->timeRemaining, 12.3f);  // count-up leaves the countdown alone
}

TEST_F(TimerTest, RunOutFailsTheLevelOnceAFrameLateAndEndsAtZero) {
    // Two frames leave 0.04 - 2/60, about 0.007, and the third takes it to -0.01, which shows as
    // 00:00. The fourth finds the time used up and fails the level.
    timer_->timeRemaining = 0.04f;
    timer_->StartTimerWithTimeAndMode(0.0f, true);
    frames(3);  // the third frame passes zero and only shows it
    EXPECT_EQ(label_->text, "00:00");
    EXPECT_FALSE(failedMenu_->activeSelf());
    EXPECT_TRUE(timer_->timerIsRunning);

    frames(1);
    EXPECT_TRUE(failedMenu_->activeSelf());
    EXPECT_FALSE(timer_->timerIsRunning);
    EXPECT_EQ(timer_->timeRemaining, 0.0f);

    // Two more seconds would bring out a repeated failure in the log or the events.
    frames(120);
    EXPECT_EQ(logged("Time has run out!"), 1);
    EXPECT_EQ(sdk::AppEvents::take(), std::vector<std::string>{"LEVEL_FAILED_1"});
    EXPECT_EQ(label_->text, "00:00");
}

TEST_F(TimerTest, RunOutWithoutALevelManagerStillStopsOnce) {
    // Under another name the manager is not found. The timer still has to stop, and a single error
    // over 30 frames shows that it does not try again each frame.
    manager_->gameObject().setName("Elsewhere");
    timer_->timeRemaining = 0.0f;
    timer_->StartTimerWithTimeAndMode(0.0f, true);
    frames(30);
    EXPECT_FALSE(timer_->timerIsRunning);
    const auto& lines = engine_.log().captured();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.level == engine::LogLevel::Error; }), 1);
}

TEST_F(TimerTest, HiddenTimerNeverAdvancesButFollowsPauseAndResume) {
    timer_->gameObject().setActive(false);
    timer_->timeRemaining = 5.0f;
    timer_->StartTimerWithTimeAndMode(0.0f, true);
    // An inactive object gets no updates, so ten seconds leave the 5 untouched. Pausing is a plain
    // method call and still works.
    frames(600);
    EXPECT_EQ(timer_->timeRemaining, 5.0f);
    EXPECT_FALSE(failedMenu_->activeSelf());
    timer_->pauseTimer();
    EXPECT_FALSE(timer_->timerIsRunning);
    EXPECT_EQ(timerRunningPref(), 0);
}

}  // namespace
