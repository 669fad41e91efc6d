/*
 * Turns clock readings passed in by the caller into a frame step and a sleep deadline, keeping the
 * previous reading and last deadline between calls.
 */
#include "FramePacer.h"

#include <algorithm>

namespace desktop {

namespace {
FramePacer::Clock::duration period(int rate) {
    return std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}
}  // namespace

int FramePacer::effectiveRate(int requested) {
    if (requested <= 0) return kDefaultRate;
    return std::min(requested, kMaxRate);
}

float FramePacer::frameSeconds(Clock::time_point now, int rate) {
    const auto previous = lastFrame_;
    lastFrame_ = now;
    if (!previous) return 1.0f / static_cast<float>(effectiveRate(rate));
    const float seconds = std::chrono::duration<float>(now - *previous).count();
    return std::clamp(seconds, 0.0f, kMaxFrameSeconds);
}

FramePacer::Clock::time_point FramePacer::nextDeadline(Clock::time_point now, int rate) {
    const auto step = period(effectiveRate(rate));
    // At 60 Hz with a deadline of 100 ms, now = 130 still yields 116.7; now = 140 restarts from
    // 140.
    if (!deadline_ || *deadline_ + step < now - step) {
        deadline_ = now;
    } else {
        deadline_ = *deadline_ + step;
    }
    return *deadline_;
}

}  // namespace desktop
