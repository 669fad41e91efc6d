/*
 * Tracks playback by timestamps in unscaled time and passes each action to the sound output when
 * there is one. The main clip has a start time that pausing shifts, while one-shots are kept only
 * as a list of end times, so they can overlap.
 */
#include "AudioSource.h"

#include <algorithm>

#include "AudioSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"

namespace engine {

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("volume", &AudioSource::volume);
}

double AudioSource::now() const { return engine().time().unscaledTime; }

void AudioSource::started() {
    if (playOnAwake && clip) play();
}

void AudioSource::disabled() { stop(); }

void AudioSource::play() {
    if (!clip) return;
    startedAt_ = now();
    playing_ = true;
    paused_ = false;
    if (auto* out = engine().audio().output()) out->play(*this, *clip, loop, false);
}

void AudioSource::playOneShot(const ClipRef& oneShot) {
    if (!oneShot) return;
    // Ended one-shots are dropped here, so the list does not grow with every sound played.
    std::erase_if(oneShotEnds_, [&](double end) { return end <= now(); });
    oneShotEnds_.push_back(now() + oneShot->duration);
    if (auto* out = engine().audio().output()) out->play(*this, *oneShot, false, true);
}

void AudioSource::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    pausedAt_ = now();
    if (auto* out = engine().audio().output()) out->pause(*this, true);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 15
    // gives 13, so a 5 second clip ends at 18.
    startedAt_ += now() - pausedAt_;
    if (auto* out = engine().audio().output()) out->pause(*this, false);
}

void AudioSource::stop() {
    // Read before the state is cleared below.
    const bool wasActive = playing_ || !oneShotEnds_.empty();
    playing_ = false;
    paused_ = false;
    oneShotEnds_.clear();
    if (wasActive)
        if (auto* out = engine().audio().output()) out->stop(*this);
}

void AudioSource::setMute(bool on) {
    mute = on;
    if (auto* out = engine().audio().output()) out->setMuted(*this, on);
}

bool AudioSource::isPlaying() const {
    const double t = now();
    if (std::any_of(oneShotEnds_.begin(), oneShotEnds_.end(), [&](double end) { return end > t; })) return true;
    if (!playing_ || paused_ || !clip) return false;
    // playing_ stays true after a clip runs out, so the time decides.
    return loop || t < startedAt_ + clip->duration;
}

}  // namespace engine
