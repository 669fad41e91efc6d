#pragma once

#include <chrono>
#include <optional>

namespace desktop {

// Frame timing of the desktop loop: real seconds between frames (clamped, so that a
// stall does not throw the game forward) and the time to sleep to for the frame rate
// the game asked for.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kDefaultRate = 60;
    static constexpr int kMaxRate = 240;
    static constexpr float kMaxFrameSeconds = 0.1f;

    // The rate that is used for a request: a request of 0 or below means the default.
    static int effectiveRate(int requested);

    // Seconds since the previous call; the first call reads one frame at `rate`.
    float frameSeconds(Clock::time_point now, int rate);
    // When the current frame should end: one period after the previous deadline, or
    // `now` when the loop has fallen more than a period behind (it does not race to
    // catch up).
    Clock::time_point nextDeadline(Clock::time_point now, int rate);

    // Forgets the previous frame: the next one counts as a single period, not the pause.
    void restart() {
        lastFrame_.reset();
        deadline_.reset();
    }

private:
    std::optional<Clock::time_point> lastFrame_;
    std::optional<Clock::time_point> deadline_;
};

}  // namespace desktop
