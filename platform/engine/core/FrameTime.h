#pragma once

#include <cstdint>

namespace engine {

// Game time as behaviours see it. Game time is the frame duration times the time
// scale; unscaled time ignores the scale. Physics runs in fixed 0.02 s steps.
struct FrameTime {
    static constexpr float kFixedStep = 0.02f;

    float deltaTime = 0.0f;  // scaled duration of the current frame
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;  // scaled seconds since boot
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    bool inPhysicsStep = false;

    // What deltaTime reads as inside a physics step.
    float stepDelta() const { return inPhysicsStep ? kFixedStep : deltaTime; }
};

}  // namespace engine
