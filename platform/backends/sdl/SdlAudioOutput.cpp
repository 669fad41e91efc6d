/*
 * Maps audio sources onto SDL_mixer channels through a table of slots, where a slot's index is the
 * mixer's channel number. Starting a sound loads or reuses its chunk, picks an idle channel and
 * writes the source into that slot; stopping, pausing, muting and querying then scan the table for
 * slots with that owner. If the device did not open, the table stays empty, so the scans find
 * nothing and starting a sound returns at once.
 */
#include "SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Log.h"

namespace desktop {

SdlAudioOutput::SdlAudioOutput(engine::Log& log) : log_(log) {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystem_ && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        open_ = true;
        // Sized by what the mixer really allocated, so that slot i stands for channel i.
        slots_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)));
        return;
    }
    log_.warning(std::string("no sound device (") + SDL_GetError() + "); the game runs silent");
}

SdlAudioOutput::~SdlAudioOutput() {
    if (open_) {
        // Channels stop before their chunks are freed, and the chunks go while the mixer is still
        // open.
        Mix_HaltChannel(-1);
        for (auto& [file, chunk] : chunks_)
            if (chunk != nullptr) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOutput::chunk(const engine::AudioClip& clip) {
    const std::string file = clip.file.string();
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
    if (loaded == nullptr) log_.error("sound \"" + clip.path + "\" cannot be played: " + Mix_GetError());
    // A failed load is stored as nullptr too, so the file is tried and reported once.
    chunks_.emplace(file, loaded);
    return loaded;
}

int SdlAudioOutput::freeChannel() {
    // A paused channel still counts as playing, so its sound is not replaced.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (Mix_Playing(static_cast<int>(i)) == 0) return static_cast<int>(i);
    // With no idle channel the pool doubles, 32 to 64 to 128; at kMaxChannels the result is -1 and
    // play() drops the new sound.
    if (slots_.size() >= static_cast<std::size_t>(kMaxChannels)) return -1;
    const int first = static_cast<int>(slots_.size());
    slots_.resize(static_cast<std::size_t>(Mix_AllocateChannels(first * 2)));
    return static_cast<int>(slots_.size()) > first ? first : -1;
}

bool SdlAudioOutput::owns(int channel, const engine::AudioSource& source) const {
    return slots_.at(static_cast<std::size_t>(channel)).owner.get() == &source;
}

int SdlAudioOutput::mixerVolume(const engine::AudioSource& source, bool muted) {
    // A NaN would pass through the clamp below and has no integer to round to.
    if (muted || !std::isfinite(source.volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(source.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudioOutput::play(const engine::AudioSource& channel, const engine::AudioClip& clip, bool loop, bool oneShot) {
    if (!open_) return;
    Mix_Chunk* sound = chunk(clip);
    if (sound == nullptr) return;
    // Playing the clip again restarts it; one-shots already sounding go on.
    if (!oneShot)
        for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
            if (owns(i, channel) && !slots_[static_cast<std::size_t>(i)].oneShot) Mix_HaltChannel(i);
    const int free = freeChannel();
    if (free < 0) return;
    // A sound that ends by itself leaves its owner in the slot; this assignment hands the channel
    // to the new source.
    slots_.at(static_cast<std::size_t>(free)) = Slot{engine::Ref<const engine::AudioSource>(&channel), oneShot};
    // Set before playing, since the channel still has the volume of its last sound.
    Mix_Volume(free, mixerVolume(channel, channel.mute));
    Mix_PlayChannel(free, sound, loop && !oneShot ? -1 : 0);
}

void SdlAudioOutput::stop(const engine::AudioSource& channel) {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
        if (owns(i, channel)) {
            Mix_HaltChannel(i);
            slots_[static_cast<std::size_t>(i)].owner = nullptr;
        }
}

void SdlAudioOutput::pause(const engine::AudioSource& channel, bool paused) {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
        if (owns(i, channel)) {
            if (paused) {
                Mix_Pause(i);
            } else {
                Mix_Resume(i);
            }
        }
}

void SdlAudioOutput::setMuted(const engine::AudioSource& channel, bool muted) {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
        if (owns(i, channel)) Mix_Volume(i, mixerVolume(channel, muted));
}

bool SdlAudioOutput::sounding(const engine::AudioSource& channel) const {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
        if (owns(i, channel) && Mix_Playing(i) != 0) return true;
    return false;
}

int SdlAudioOutput::volume(const engine::AudioSource& channel) const {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
        if (owns(i, channel) && !slots_[static_cast<std::size_t>(i)].oneShot) return Mix_Volume(i, -1);
    return -1;
}

}  // namespace desktop
