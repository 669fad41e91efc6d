#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "AudioClip.h"

namespace engine {

class AudioSource;

// What a backend that makes sound does with the channels. The headless build has none.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(const AudioSource& channel, const AudioClip& clip, bool loop, bool oneShot) = 0;
    virtual void stop(const AudioSource& channel) = 0;
    virtual void pause(const AudioSource& channel, bool paused) = 0;
    virtual void setMuted(const AudioSource& channel, bool muted) = 0;
};

// The audio service: the output, if any, and a trace of named sound actions that
// the game records ("one-shot acWin") for tests and the driver.
class AudioSystem {
public:
    void setOutput(AudioOutput* output) { output_ = output; }
    AudioOutput* output() const { return output_; }

    void trace(std::string_view kind, std::string_view clipName);
    const std::vector<std::string>& traced() const { return traced_; }
    void clearTrace() { traced_.clear(); }

private:
    AudioOutput* output_ = nullptr;
    std::vector<std::string> traced_;
};

}  // namespace engine
