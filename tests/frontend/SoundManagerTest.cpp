/*
 * Drives a SoundManager whose clips are made up, so that lengths and names are known exactly. Each
 * test calls its play, stop or check methods, lets time pass with seconds() or frames(), and then
 * compares three things: the audio trace, the channels listed in audioSources, and the state of
 * the effects and music channels. Reading the trace through trace() also empties it, so the order
 * of checks within a test matters.
 */
#include <memory>
#include <string>
#include <vector>

#include "FrontendFixture.h"
#include "frontend/SoundManager.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"

namespace {

// The third member stays empty. The path is only a label here: the trace names a clip by the
// SoundManager field that holds it, so "wheel_loop" shows up as "acRuletaLoop".
engine::ClipRef clip(const std::string& path, double seconds) {
    return std::make_shared<const engine::AudioClip>(engine::AudioClip{path, seconds, {}});
}

class SoundManagerTest : public FrontendFixture {
protected:
    // The trace is cleared last, so nothing recorded during set-up can slip into a test's expected
    // lines.
    SoundManagerTest() {
        engine::GameObject& object = engine().createObject("Sounds");
        sounds_ = &object.addComponent<SoundManager>();
        sounds_->acGamePlayMusic = clip("music_game", 5.0);
        sounds_->acMainMenuMusic = clip("music_menu", 5.0);
        sounds_->acLose = clip("lose", 1.0);
        sounds_->acKey = clip("key", 0.3);
        sounds_->acPuerta = clip("door", 0.5);
        sounds_->acRuletaLoop = clip("wheel_loop", 0.4);
        sounds_->acClick = clip("click", 0.1);
        engine().audio().clearTrace();
    }

    SoundManager& sounds() { return *sounds_; }
    // The lines are copied before the log is cleared. A second call therefore returns only what
    // was recorded after the first.
    std::vector<std::string> trace() {
        auto t = engine().audio().traced();
        engine().audio().clearTrace();
        return t;
    }
    // Counts the components on the object, not the entries of audioSources. At rest there are two,
    // and each running continue sound adds one.
    int channelsOnObject() {
        return static_cast<int>(sounds().gameObject().getComponents<engine::AudioSource>().size());
    }

    engine::Ref<SoundManager> sounds_;
};

TEST_F(SoundManagerTest, TheFirstBecomesTheInstanceAndLaterOnesStandAside) {
    ASSERT_EQ(SoundManager::Instance.get(), &sounds());
    auto& later = engine().createObject("MoreSounds").addComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance.get(), &sounds());
    EXPECT_TRUE(later.audioSource && later.audioSouceBG) << "a later one still has its own channels";
}

TEST_F(SoundManagerTest, ALoopingContinueSoundRunsOnceUntilStoppedByClip) {
    sounds().PlayContinueSound(sounds().acRuletaLoop, true);
    // The repeat finds the loop running and changes nothing, hence one channel and a single "loop"
    // line in the trace.
    sounds().PlayContinueSound(sounds().acRuletaLoop, true);
    EXPECT_EQ(sounds().audioSources.size(), 1u);
    seconds(2.0);  // far past the clip's length: a loop keeps going
    EXPECT_TRUE(sounds().CheckAudioClipPlaying(sounds().acRuletaLoop));

    sounds().StopContinueSound(sounds().acRuletaLoop);
    EXPECT_TRUE(sounds().audioSources.empty());
    EXPECT_FALSE(sounds().CheckAudioClipPlaying(sounds().acRuletaLoop));
    // The list is already empty after the stop, but the components are counted only once a frame
    // has passed.
    frames(1);
    EXPECT_EQ(channelsOnObject(), 2) << "only the effects and music channels remain";
    EXPECT_EQ(trace(), (std::vector<std::string>{"loop acRuletaLoop", "stop acRuletaLoop"}));
}

TEST_F(SoundManagerTest, DifferentOnceSoundsOverlapAndARepeatWhilePlayingIsDropped) {
    sounds().PlayContinueSound(sounds().acKey, false);
    sounds().PlayContinueSound(sounds().acPuerta, false);
    // The key clip lasts 0.3 s and no time has passed, so this third call adds neither a channel
    // nor a trace line.
    sounds().PlayContinueSound(sounds().acKey, false);
    EXPECT_EQ(sounds().audioSources.size(), 2u);
    EXPECT_TRUE(sounds().CheckAudioClipPlaying(sounds().acKey));
    EXPECT_TRUE(sounds().CheckAudioClipPlaying(sounds().acPuerta));
    EXPECT_EQ(trace(), (std::vector<std::string>{"continue acKey", "continue acPuerta"}));

    // Each channel goes away when its clip ends; the clip may then play again.
    seconds(0.4);
    // At 0.4 s the key (0.3 s) has ended while the door (0.5 s) still sounds; at 0.6 s both are
    // over.
    EXPECT_FALSE(sounds().FindIsAudioSource(sounds().acKey));
    EXPECT_TRUE(sounds().FindIsAudioSource(sounds().acPuerta));
    seconds(0.2);
    EXPECT_TRUE(sounds().audioSources.empty());
    EXPECT_EQ(channelsOnObject(), 2);
    sounds().PlayContinueSound(sounds().acKey, false);
    EXPECT_EQ(trace(), std::vector<std::string>{"continue acKey"});
}

TEST_F(SoundManagerTest, StoppingOnlyTouchesTheChannelOfThatClip) {
    sounds().PlayContinueSound(sounds().acRuletaLoop, true);
    sounds().PlayContinueSound(sounds().acKey, false);
    sounds().StopContinueSound(sounds().acPuerta);  // not running: nothing happens
    sounds().StopContinueSound(sounds().acKey);
    ASSERT_EQ(sounds().audioSources.size(), 1u);
    EXPECT_EQ(sounds().audioSources[0]->clip, sounds().acRuletaLoop);
    // One second is more than two rounds of the 0.4 s loop, so the other stops left it running.
    seconds(1.0);
    EXPECT_TRUE(sounds().CheckAudioClipPlaying(sounds().acRuletaLoop));
}

TEST_F(SoundManagerTest, LosingPausesTheMusicUntilNoEffectPlays) {
    sounds().PlayBackgroundMusic();
    sounds().PlaySound(sounds().acLose);
    EXPECT_TRUE(sounds().audioSouceBG->isPaused());
    sounds().PlaySound(sounds().acClick);  // overlaps freely
    // At 0.9 s the click (0.1 s) has ended but the losing sound (1.0 s) has not, so the music
    // still waits. At 1.1 s nothing holds it back, and its return is traced as a second "music"
    // line.
    seconds(0.9);
    EXPECT_FALSE(sounds().audioSouceBG->isPlaying());
    seconds(0.2);
    EXPECT_TRUE(sounds().audioSouceBG->isPlaying());
    EXPECT_EQ(trace(), (std::vector<std::string>{"music acGamePlayMusic", "one-shot acLose", "one-shot acClick",
                                                 "music acGamePlayMusic"}));
}

TEST_F(SoundManagerTest, MusicOfAnySceneButMainMenuIsTheGameplayTune) {
    writeScene("MainMenu", R"({"objects": []})");
    writeScene("Splash", R"({"objects": []})");
    // The manager has to outlive the scene changes below, or sounds() would have nothing to refer
    // to.
    engine().keepAcrossScenes(sounds().gameObject());
    for (const auto& [scene, clipName] :
         {std::pair{"MainMenu", "acMainMenuMusic"}, std::pair{"Splash", "acGamePlayMusic"}}) {
        ASSERT_TRUE(engine().loadSceneNow(scene));
        sounds().PlayBackgroundMusic();
        EXPECT_EQ(trace(), std::vector<std::string>{std::string("music ") + clipName});
    }
}

TEST_F(SoundManagerTest, WithSoundOffNothingPlaysAndTheChannelsAreMuted) {
    engine().prefs().setInt(PrefKeys::kSoundOn, 0);
    sounds().PlayBackgroundMusic();
    sounds().PlaySound(sounds().acLose);
    sounds().PlayContinueSound(sounds().acKey, false);
    EXPECT_TRUE(trace().empty());
    EXPECT_TRUE(sounds().audioSources.empty());
    EXPECT_TRUE(sounds().audioSource->mute);
    EXPECT_TRUE(sounds().audioSouceBG->mute);

    // The mutes are checked after both calls, which bring the stored setting to the effects
    // channel and the music channel.
    engine().prefs().setInt(PrefKeys::kSoundOn, 1);
    sounds().CheckSound();
    sounds().CheckBGMusic();
    EXPECT_FALSE(sounds().audioSource->mute);
    EXPECT_FALSE(sounds().audioSouceBG->mute);
}

// The settings' music toggle: the tune runs on unheard, the effects stay.
TEST_F(SoundManagerTest, MusicSwitchedOffIsMutedWhileEffectsPlay) {
    // This setting runs the other way from kSoundOn: 1 silences the music and 0 lets it be heard.
    engine().prefs().setInt(PrefKeys::kMusicIndex, 1);
    sounds().PlayBackgroundMusic();
    sounds().PlaySound(sounds().acClick);
    // The music is traced as started although its channel is muted.
    EXPECT_EQ(trace(), (std::vector<std::string>{"music acGamePlayMusic", "one-shot acClick"}));
    EXPECT_TRUE(sounds().audioSouceBG->mute);
    EXPECT_FALSE(sounds().audioSource->mute);

    engine().prefs().setInt(PrefKeys::kMusicIndex, 0);
    sounds().CheckBGMusic();
    EXPECT_FALSE(sounds().audioSouceBG->mute);
}

TEST_F(SoundManagerTest, FreshInstallPlaysSound) {
    // With no stored value the sound counts as on; a default of 0 would leave a new player in
    // silence.
    ASSERT_FALSE(engine().prefs().hasKey(PrefKeys::kSoundOn));
    sounds().PlaySound(sounds().acClick);
    EXPECT_EQ(trace(), std::vector<std::string>{"one-shot acClick"});
}

TEST_F(SoundManagerTest, TraceNamesListElementsByIndex) {
    sounds().acTruenos = {clip("thunder_1", 1.0), clip("thunder_2", 1.0)};
    // The index is zero-based, so the second clip of the list is traced as element 1.
    sounds().PlayContinueSound(sounds().acTruenos[1], false);
    EXPECT_EQ(trace(), std::vector<std::string>{"continue acTruenos[1]"});
}

}  // namespace
