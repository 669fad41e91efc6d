#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// The game's one long-lived sound player: a music channel, an effects channel for
// one-shots, and a channel per continue sound so that those can be stopped by clip and
// are never started twice at once.
class SoundManager : public engine::Behaviour {
public:
    static inline engine::Ref<SoundManager> Instance;

    engine::ClipRef acMainMenuMusic;
    engine::ClipRef acGamePlayMusic;
    engine::ClipRef acClick;
    engine::ClipRef acWin;
    engine::ClipRef acLose;
    engine::ClipRef acHeroDie;
    engine::ClipRef acLaserDeath;
    engine::ClipRef acKey;
    engine::ClipRef acPadLock;
    engine::ClipRef acInicioWardrobe;
    engine::ClipRef acMoveWardrobe;
    engine::ClipRef acFinalWardrobe;
    engine::ClipRef acPuertaInicial;
    engine::ClipRef acPuertaMedia;
    engine::ClipRef acPuertaFinal;
    engine::ClipRef acPuerta;
    engine::ClipRef acMovePlank;
    engine::ClipRef acLaser;
    engine::ClipRef acBotonSuelo;
    engine::ClipRef acLinterna;
    engine::ClipRef acNivelCompletado;
    engine::ClipRef acDinero;
    engine::ClipRef acGanarItemRuleta;
    engine::ClipRef acGastarDinero;
    engine::ClipRef acRuletaLoop;
    engine::ClipRef acRuletaFinal;
    engine::ClipRef btnStart;
    std::vector<engine::ClipRef> acFootSeps;
    std::vector<engine::ClipRef> acTruenos;

    // Created on this object when the scene leaves them unset.
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> audioSouceBG;
    // Continue channels, in creation order.
    std::vector<engine::Ref<engine::AudioSource>> audioSources;

    void PlaySound(const engine::ClipRef& clip);
    void PlayContinueSound(const engine::ClipRef& clip, bool loop);
    // Through the instance, with one of its clip fields; silent when there is none (a game
    // scene loaded on its own, in tests or the driver).
    static void playOneShot(engine::ClipRef SoundManager::*clip);
    static void playContinueOnce(engine::ClipRef SoundManager::*clip);
    static void playContinueLoop(engine::ClipRef SoundManager::*clip);
    static void stopContinue(engine::ClipRef SoundManager::*clip);
    static bool isPlaying(engine::ClipRef SoundManager::*clip);
    // One clip of a list, chosen uniformly; silent when the list is empty.
    static void playOneShotOf(std::vector<engine::ClipRef> SoundManager::*list);
    static void playContinueOnceOf(std::vector<engine::ClipRef> SoundManager::*list);
    void StopContinueSound(const engine::ClipRef& clip);
    bool CheckAudioClipPlaying(const engine::ClipRef& clip) const;
    bool FindIsAudioSource(const engine::ClipRef& clip) const;
    void PlayBackgroundMusic();
    void CheckBGMusic();
    void CheckSound();

    // The clip's field name as the sound trace shows it ("acWin", "acTruenos[2]"); the
    // resource path for a clip that is none of the fields.
    std::string clipName(const engine::ClipRef& clip) const;

    static void describe(engine::TypeBuilder<SoundManager>& t);

protected:
    void created() override;

private:
    bool soundOn() const;
    // "SoundOn", and the settings' music toggle not off.
    bool musicOn() const;
    bool hasClip(const engine::ClipRef& clip) const;
    engine::AudioSource* firstChannelHolding(const engine::ClipRef& clip) const;
    void removeChannel(engine::AudioSource* channel);
    void trace(std::string_view kind, const engine::ClipRef& clip);
    engine::Routine RestartMusicAfterEffects();
    engine::Routine RemoveWhenFinished(engine::Ref<engine::AudioSource> channel);
};
