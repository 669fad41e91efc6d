#pragma once

#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Log;
}

namespace desktop {

// Plays the engine's audio channels through SDL_mixer. Each AudioSource (music,
// effects, loops alike) gets mixer channels of its own: one for its clip and one per
// one-shot still sounding, so that stopping, pausing or muting one source leaves the
// others alone. Without a sound device it says so once and stays silent.
class SdlAudioOutput : public engine::AudioOutput {
public:
    static constexpr int kChannels = 32;
    static constexpr int kMaxChannels = 128;

    explicit SdlAudioOutput(engine::Log& log);
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    ~SdlAudioOutput() override;

    bool isOpen() const { return open_; }

    void play(const engine::AudioSource& channel, const engine::AudioClip& clip, bool loop, bool oneShot) override;
    void stop(const engine::AudioSource& channel) override;
    void pause(const engine::AudioSource& channel, bool paused) override;
    void setMuted(const engine::AudioSource& channel, bool muted) override;

    // Whether any mixer channel of this source is sounding (paused ones count).
    bool sounding(const engine::AudioSource& channel) const;
    // The mixer volume (0..128) of the source's clip channel; -1 when it has none.
    int volume(const engine::AudioSource& channel) const;

private:
    struct Slot {
        engine::Ref<const engine::AudioSource> owner;
        bool oneShot = false;
    };

    Mix_Chunk* chunk(const engine::AudioClip& clip);
    int freeChannel();
    bool owns(int channel, const engine::AudioSource& source) const;
    static int mixerVolume(const engine::AudioSource& source, bool muted);

    engine::Log& log_;
    bool subsystem_ = false;
    bool open_ = false;
    std::vector<Slot> slots_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace desktop
