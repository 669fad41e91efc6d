#pragma once

#include <vector>

#include "AudioClip.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {

// An audio channel. Whether it is playing follows unscaled time and the clip's
// duration, so it reads the same with or without a sound card.
class AudioSource : public Component {
public:
    ClipRef clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    float volume = 1.0f;

    void play();
    void playOneShot(const ClipRef& oneShot);
    void pause();
    void unPause();
    void stop();
    void setMute(bool on);
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    static void describe(TypeBuilder<AudioSource>& t);

protected:
    void started() override;
    void disabled() override;

private:
    double now() const;

    double startedAt_ = 0.0;
    double pausedAt_ = 0.0;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<double> oneShotEnds_;
};

}  // namespace engine
