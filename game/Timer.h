#pragma once

#include <optional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/ui/Text.h"

// The clock of a level played against time: counts down (or up) in frame time and
// tells the level manager when a countdown has run out.
class Timer : public engine::Behaviour {
public:
    float timeRemaining = 30.0f;
    bool timerIsRunning = false;
    engine::Ref<engine::Text> timeText;
    bool isTimmerCountDown = false;
    float timeCount = 0.0f;
    // The countdown's text turns this colour for its last `warningSeconds`, so a child
    // sees the end coming; a colour with no alpha (the default) leaves the text as it is.
    engine::Color warningColor{0.0f, 0.0f, 0.0f, 0.0f};
    float warningSeconds = 5.0f;

    // The time argument is not used: the clock starts from the value it already holds.
    void StartTimerWithTimeAndMode(float time, bool isCountDown);
    void pauseTimer();
    void continueTimer();
    float StopTimer();
    void DisplayTime(float timeToDisplay);

    // "mm:ss" of a value in seconds; never below zero.
    static std::string formatTime(float seconds);

    static void describe(engine::TypeBuilder<Timer>& t);

protected:
    void frame() override;

private:
    void setRunning(bool running);
    void runOut();
    void showWarning(float remaining);
    std::optional<engine::Color> calmColor_;
};
