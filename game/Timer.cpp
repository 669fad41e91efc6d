/*
 * Advances a level clock by the frame's deltaTime while timerIsRunning is set, and shows it in
 * timeText. Counting up adds to timeCount; counting down takes from timeRemaining and ends in
 * runOut(), which tells GameManager.
 */
#include "game/Timer.h"

#include <cmath>
#include <cstdio>

#include "game/GameManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"

void Timer::describe(engine::TypeBuilder<Timer>& t) {
    t.field("timeRemaining", &Timer::timeRemaining)
        .field("timerIsRunning", &Timer::timerIsRunning)
        .field("timeText", &Timer::timeText)
        .field("isTimmerCountDown", &Timer::isTimmerCountDown)
        .field("timeCount", &Timer::timeCount)
        .field("warningColor", &Timer::warningColor)
        .field("warningSeconds", &Timer::warningSeconds)
        .entry("pauseTimer", &Timer::pauseTimer)
        .entry("continueTimer", &Timer::continueTimer);
}

void Timer::StartTimerWithTimeAndMode(float /*time*/, bool isCountDown) {
    isTimmerCountDown = isCountDown;
    setRunning(true);
}

void Timer::pauseTimer() { setRunning(false); }

void Timer::continueTimer() { setRunning(true); }

// Gives the time left of a countdown, or the time elapsed when counting up; neither value is
// reset.
float Timer::StopTimer() {
    setRunning(false);
    return isTimmerCountDown ? timeRemaining : timeCount;
}

void Timer::DisplayTime(float timeToDisplay) { timeText->text = formatTime(timeToDisplay); }

std::string Timer::formatTime(float seconds) {
    // Clamped so that NaN, negatives and absurd authored values still print as a time.
    constexpr double kLongest = 1e12;
    double t = seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    // At the cap the minutes come to 16666666666, which fits both long long and the buffer.
    if (t > kLongest) t = kLongest;
    // For 75.9 seconds this gives 1 minute and 15 seconds, "01:15". Minutes are not carried into
    // hours: 3600 gives "60:00".
    const auto minutes = static_cast<long long>(std::floor(t / 60.0));
    const auto secs = static_cast<long long>(std::floor(std::fmod(t, 60.0)));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", minutes, secs);
    return buffer;
}

void Timer::frame() {
    if (!timerIsRunning) return;
    const float dt = engine().time().deltaTime;
    if (!isTimmerCountDown) {
        timeCount += dt;
        DisplayTime(timeCount);
        return;
    }
    // The last step may take the value below zero. It is then shown as "00:00", and the run-out
    // follows on the next running frame.
    if (timeRemaining > 0.0f) {
        timeRemaining -= dt;
        DisplayTime(timeRemaining);
        showWarning(timeRemaining);
        return;
    }
    runOut();
}

void Timer::runOut() {
    // Stopped before the level manager is told, so that a failing call cannot make the
    // run-out repeat every frame.
    timeRemaining = 0.0f;
    timerIsRunning = false;
    GameManager::inScene(engine()).gameOver(true);
    engine().log().debug("Time has run out!");
}

void Timer::showWarning(float remaining) {
    if (!(warningColor.a > 0.0f)) return;
    // The text's own colour is remembered before the first change, so that it can return if the
    // remaining time rises above warningSeconds again.
    if (!calmColor_) calmColor_ = timeText->color;
    timeText->color = remaining <= warningSeconds ? warningColor : *calmColor_;
}

void Timer::setRunning(bool running) {
    timerIsRunning = running;
    engine().prefs().setInt(PrefKeys::kTimerRunning, running ? 1 : 0);
    engine().prefs().flush();
}
