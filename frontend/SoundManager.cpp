/*
 * Turns requests for a clip into work on audio channels. The static helpers take a pointer to a
 * clip field, look it up on the shared instance and pass it to the instance's methods, so callers
 * need no handle of their own. One-shots share one source and the music has another, while a
 * continue sound gets a source that stays in audioSources until a coroutine sees it end or a stop
 * by clip removes it. Preferences are read anew at each play request; CheckBGMusic and CheckSound
 * reapply them to the two fixed channels only, not to continue sounds already playing.
 */
#include "frontend/SoundManager.h"

#include <algorithm>
#include <array>

#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"

namespace {

// Holds a pointer to member, not a clip, so one constant table serves whichever object is at hand:
// describe registers the field through it, and clipName reads the field with this->*.
struct ClipField {
    const char* name;
    engine::ClipRef SoundManager::*member;
};
struct ClipListField {
    const char* name;
    std::vector<engine::ClipRef> SoundManager::*member;
};

// Each clip is named once: the same table registers the fields and names them in the trace.
constexpr std::array kClips{
    ClipField{"acMainMenuMusic", &SoundManager::acMainMenuMusic},
    ClipField{"acGamePlayMusic", &SoundManager::acGamePlayMusic},
    ClipField{"acClick", &SoundManager::acClick},
    ClipField{"acWin", &SoundManager::acWin},
    ClipField{"acLose", &SoundManager::acLose},
    ClipField{"acHeroDie", &SoundManager::acHeroDie},
    ClipField{"acLaserDeath", &SoundManager::acLaserDeath},
    ClipField{"acKey", &SoundManager::acKey},
    ClipField{"acPadLock", &SoundManager::acPadLock},
    ClipField{"acInicioWardrobe", &SoundManager::acInicioWardrobe},
    ClipField{"acMoveWardrobe", &SoundManager::acMoveWardrobe},
    ClipField{"acFinalWardrobe", &SoundManager::acFinalWardrobe},
    ClipField{"acPuertaInicial", &SoundManager::acPuertaInicial},
    ClipField{"acPuertaMedia", &SoundManager::acPuertaMedia},
    ClipField{"acPuertaFinal", &SoundManager::acPuertaFinal},
    ClipField{"acPuerta", &SoundManager::acPuerta},
    ClipField{"acMovePlank", &SoundManager::acMovePlank},
    ClipField{"acLaser", &SoundManager::acLaser},
    ClipField{"acBotonSuelo", &SoundManager::acBotonSuelo},
    ClipField{"acLinterna", &SoundManager::acLinterna},
    ClipField{"acNivelCompletado", &SoundManager::acNivelCompletado},
    ClipField{"acDinero", &SoundManager::acDinero},
    ClipField{"acGanarItemRuleta", &SoundManager::acGanarItemRuleta},
    ClipField{"acGastarDinero", &SoundManager::acGastarDinero},
    ClipField{"acRuletaLoop", &SoundManager::acRuletaLoop},
    ClipField{"acRuletaFinal", &SoundManager::acRuletaFinal},
    ClipField{"btnStart", &SoundManager::btnStart},
};
constexpr std::array kClipLists{
    ClipListField{"acFootSeps", &SoundManager::acFootSeps},
    ClipListField{"acTruenos", &SoundManager::acTruenos},
};

constexpr const char* kMainMenuScene = "MainMenu";

}  // namespace

void SoundManager::describe(engine::TypeBuilder<SoundManager>& t) {
    for (const auto& c : kClips) t.field(c.name, c.member);
    for (const auto& c : kClipLists) t.field(c.name, c.member);
    t.field("audioSource", &SoundManager::audioSource)
        .field("audioSouceBG", &SoundManager::audioSouceBG)
        .field("audioSources", &SoundManager::audioSources)
        .entry("PlaySound", &SoundManager::PlaySound)
        .entry("StopContinueSound", &SoundManager::StopContinueSound)
        .entry("PlayBackgroundMusic", &SoundManager::PlayBackgroundMusic)
        .entry("CheckBGMusic", &SoundManager::CheckBGMusic)
        .entry("CheckSound", &SoundManager::CheckSound);
}

void SoundManager::created() {
    // Runs before the instance check, so a manager that does not become the instance still has
    // both of its channels.
    if (!audioSource) audioSource = &gameObject().addComponent<engine::AudioSource>();
    if (!audioSouceBG) {
        auto& music = gameObject().addComponent<engine::AudioSource>();
        // Set only on a source made here; an authored music source keeps its own loop setting.
        music.loop = true;
        audioSouceBG = &music;
    }
    if (Instance) return;
    Instance = this;
    engine().keepAcrossScenes(gameObject());
}

bool SoundManager::hasClip(const engine::ClipRef& clip) const {
    // An unset clip field is authoring data gone missing; it stays silent rather than
    // leaving a channel that never plays.
    if (!clip)
        engine().log().warning("SoundManager on \"" + gameObject().path() + "\": a sound was asked for with no clip");
    return clip != nullptr;
}

bool SoundManager::soundOn() const {
    return engine().prefs().getInt(PrefKeys::kSoundOn, PrefKeys::kSoundOnDefault) == 1;
}

// The two keys have opposite senses: 1 means on for the sound but off for the music. Sound off
// silences the music whatever its own toggle says, and a music key never written counts as on.
bool SoundManager::musicOn() const { return soundOn() && engine().prefs().getInt(PrefKeys::kMusicIndex, 0) != 1; }

void SoundManager::playOneShot(engine::ClipRef SoundManager::*clip) {
    if (SoundManager* sounds = Instance.get()) sounds->PlaySound(sounds->*clip);
}

void SoundManager::playContinueOnce(engine::ClipRef SoundManager::*clip) {
    if (SoundManager* sounds = Instance.get()) sounds->PlayContinueSound(sounds->*clip, false);
}

void SoundManager::playContinueLoop(engine::ClipRef SoundManager::*clip) {
    if (SoundManager* sounds = Instance.get()) sounds->PlayContinueSound(sounds->*clip, true);
}

void SoundManager::stopContinue(engine::ClipRef SoundManager::*clip) {
    if (SoundManager* sounds = Instance.get()) sounds->StopContinueSound(sounds->*clip);
}

bool SoundManager::isPlaying(engine::ClipRef SoundManager::*clip) {
    const SoundManager* sounds = Instance.get();
    return sounds != nullptr && sounds->CheckAudioClipPlaying(sounds->*clip);
}

namespace {
// Returns a pointer into the list, valid only while the list is unchanged, or null for an empty
// list. The upper bound of the draw is excluded, so three clips give an index from 0 to 2.
const engine::ClipRef* pickOne(SoundManager& sounds, const std::vector<engine::ClipRef>& list) {
    if (list.empty()) return nullptr;
    return &list.at(static_cast<std::size_t>(sounds.engine().random().randomInt(0, static_cast<int>(list.size()))));
}
}  // namespace

void SoundManager::playOneShotOf(std::vector<engine::ClipRef> SoundManager::*list) {
    SoundManager* sounds = Instance.get();
    if (sounds == nullptr) return;
    if (const engine::ClipRef* clip = pickOne(*sounds, sounds->*list)) sounds->PlaySound(*clip);
}

void SoundManager::playContinueOnceOf(std::vector<engine::ClipRef> SoundManager::*list) {
    SoundManager* sounds = Instance.get();
    if (sounds == nullptr) return;
    if (const engine::ClipRef* clip = pickOne(*sounds, sounds->*list)) sounds->PlayContinueSound(*clip, false);
}

void SoundManager::PlaySound(const engine::ClipRef& clip) {
    // With the sound off the whole effects channel is muted, not just this request skipped. The
    // clip is not checked in that case, so a missing one is warned about only while the sound is
    // on.
    if (!soundOn()) {
        audioSource->setMute(true);
        return;
    }
    if (!hasClip(clip)) return;
    audioSource->setMute(false);
    audioSource->playOneShot(clip);
    trace("one-shot", clip);
    // The win and lose clips get the music out of the way; the coroutine brings it back.
    if (clip == acWin || clip == acLose) {
        audioSouceBG->pause();
        startRoutine(RestartMusicAfterEffects());
    }
}

// Waits on the effects channel as a whole, not on the win or lose clip alone. The handle is copied
// into the condition, and a source that has gone away counts as finished, so the wait cannot hang
// on it.
engine::Routine SoundManager::RestartMusicAfterEffects() {
    engine::Ref<engine::AudioSource> effects = audioSource;
    // Named, not written inside the co_await: GCC 12 destroys a lambda temporary of a
    // co_await expression twice, which would release the captured handle twice.
    const auto effectsDone = [effects] { return !effects || !effects->isPlaying(); };
    co_await engine::waitUntil(effectsDone);
    // No music clip was ever chosen, so there is nothing to bring back. The mute flag is not
    // touched below either, so music switched off in the settings stays unheard.
    if (!audioSouceBG->clip) co_return;
    audioSouceBG->play();
    trace("music", audioSouceBG->clip);
}

void SoundManager::PlayContinueSound(const engine::ClipRef& clip, bool loop) {
    // A clip counts as taken for as long as a listed channel holds it, even one that has ended but
    // is not yet removed. Asking again for a sound still listed therefore does nothing, and does
    // not restart it.
    if (!soundOn() || !hasClip(clip) || FindIsAudioSource(clip)) return;
    auto& channel = gameObject().addComponent<engine::AudioSource>();
    channel.loop = loop;
    channel.clip = clip;
    channel.play();
    trace(loop ? "loop" : "continue", clip);
    // Listed before the coroutine is started, since that one leaves alone a channel it cannot find
    // in the list.
    audioSources.emplace_back(&channel);
    // A looping channel gets no such watcher and stays until StopContinueSound is called with its
    // clip.
    if (!loop) startRoutine(RemoveWhenFinished(&channel));
}

// The handle is taken by value because the coroutine outlives the call: its parameters are kept in
// its frame, while a reference could dangle after the first wait.
engine::Routine SoundManager::RemoveWhenFinished(engine::Ref<engine::AudioSource> channel) {
    const auto finished = [channel] { return !channel || !channel->isPlaying(); };  // named: see above
    co_await engine::waitUntil(finished);
    // Stopped by clip in the meantime: that stop already removed it.
    if (!channel || std::find(audioSources.begin(), audioSources.end(), channel) == audioSources.end()) co_return;
    removeChannel(channel.get());
}

// Stops at most one channel and does nothing when none holds the clip. Taking the channel off the
// list is also what tells a waiting RemoveWhenFinished not to destroy it a second time.
void SoundManager::StopContinueSound(const engine::ClipRef& clip) {
    engine::AudioSource* channel = firstChannelHolding(clip);
    if (channel == nullptr) return;
    channel->stop();
    trace("stop", clip);
    removeChannel(channel);
}

// The channel must not be null, which both callers check. It leaves the list before it is
// destroyed, so no entry is left behind for a source on its way out.
void SoundManager::removeChannel(engine::AudioSource* channel) {
    std::erase_if(audioSources, [&](const engine::Ref<engine::AudioSource>& c) { return c.get() == channel; });
    engine().destroy(*channel);
}

// Empty handles and channels without a clip are skipped, so a null clip finds nothing. The first
// match is enough, because PlayContinueSound refuses a clip that is already held.
engine::AudioSource* SoundManager::firstChannelHolding(const engine::ClipRef& clip) const {
    for (const auto& c : audioSources)
        if (c && c->clip && c->clip == clip) return c.get();
    return nullptr;
}

bool SoundManager::CheckAudioClipPlaying(const engine::ClipRef& clip) const {
    const engine::AudioSource* channel = firstChannelHolding(clip);
    return channel != nullptr && channel->isPlaying();
}

// Differs from CheckAudioClipPlaying for a channel that has ended but is still listed: this one
// says true, the other false.
bool SoundManager::FindIsAudioSource(const engine::ClipRef& clip) const { return firstChannelHolding(clip) != nullptr; }

void SoundManager::PlayBackgroundMusic() {
    // With the sound off no track is chosen or started. Switching it on later needs another call
    // of this method to do so, as CheckBGMusic changes nothing but the mute.
    if (!soundOn()) {
        audioSouceBG->setMute(true);
        return;
    }
    // Switched off in the settings, the music still runs, unheard, so that it comes back at once.
    audioSouceBG->setMute(!musicOn());
    // Any scene other than the main menu gets the gameplay track.
    audioSouceBG->clip = engine().sceneName() == kMainMenuScene ? acMainMenuMusic : acGamePlayMusic;
    audioSouceBG->play();
    trace("music", audioSouceBG->clip);
}

void SoundManager::CheckBGMusic() { audioSouceBG->setMute(!musicOn()); }

void SoundManager::CheckSound() { audioSource->setMute(!soundOn()); }

// The first match wins, single fields before lists, so a clip assigned to both acClick and
// btnStart is named "acClick". A list entry carries its index, as in "acFootSeps[0]" for the
// first.
std::string SoundManager::clipName(const engine::ClipRef& clip) const {
    if (!clip) return "null";
    for (const auto& c : kClips)
        if (this->*c.member == clip) return c.name;
    for (const auto& c : kClipLists) {
        const auto& list = this->*c.member;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == clip) return std::string(c.name) + "[" + std::to_string(i) + "]";
    }
    return clip->path;
}

void SoundManager::trace(std::string_view kind, const engine::ClipRef& clip) {
    engine().audio().trace(kind, clipName(clip));
}
