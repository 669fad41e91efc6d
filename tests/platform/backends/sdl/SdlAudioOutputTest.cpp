/*
 * Plays a generated tone through the SDL audio output and inspects the result through the output's
 * own queries, SDL_mixer's channels and the engine's log. SetUp writes the clip and builds an
 * engine on the scratch folder. Each test then calls open() to choose a driver and attach the
 * output before it makes sources, whose calls reach the mixer through the engine's audio.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/backends/sdl/SdlAudioOutput.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/Resources.h"
#include "tests/support/TempContent.h"

namespace {

// Writes the lowest `bytes` bytes of v, least significant first, as WAV requires on whatever
// machine this runs. With v = 22050 (0x5622) and bytes = 2 it puts 0x22, then 0x56.
void le(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A mono 16-bit PCM tone of `seconds`.
void writeWav(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus two bytes a sample. Five seconds are 110250 samples, so
    // 220536.
    le(out, 36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    le(out, 16, 4);
    le(out, 1, 2);
    le(out, 1, 2);
    le(out, rate, 4);
    le(out, rate * 2, 4);
    le(out, 2, 2);
    le(out, 16, 2);
    out.write("data", 4);
    le(out, samples * 2, 4);
    // A square wave that flips every 25 samples: a period of 50 at 22050 Hz gives 441 Hz. The cast
    // wraps -8000 modulo 2^32, and its low two bytes, 0xE0C0, are the 16-bit two's complement
    // value.
    for (std::uint32_t i = 0; i < samples; ++i) le(out, (i / 25) % 2 ? 8000 : static_cast<std::uint32_t>(-8000), 2);
}

class SdlAudioOutputTest : public ::testing::Test, public TempContent {
protected:
    SdlAudioOutputTest() : TempContent({"sounds"}) {}

    void SetUp() override {
        // Five seconds keep the tone from running out before a test has made its checks.
        writeWav(dir_ / "sounds" / "tone.wav", 5.0);
        engine::Engine::Options options;
        options.contentDir = dir_;
        engine_ = std::make_unique<engine::Engine>(options);
    }
    void TearDown() override {
        // The engine holds a plain pointer to the output, and the output was built on the engine's
        // log. So it is detached first, then destroyed, and the engine goes last.
        engine_->audio().setOutput(nullptr);
        output_.reset();
        engine_.reset();
    }
    // The silent driver mixes like a sound card would, without one.
    void open(const char* driver = "dummy") {
        // The variable must be set before the output is built, since SDL reads it on opening
        // audio. The final 1 overwrites a driver left by an earlier test.
        setenv("SDL_AUDIODRIVER", driver, 1);
        output_ = std::make_unique<desktop::SdlAudioOutput>(engine_->log());
        engine_->audio().setOutput(output_.get());
    }
    engine::AudioSource& source(const std::string& name) {
        auto& s = engine_->createObject(name).addComponent<engine::AudioSource>();
        s.clip = engine_->resources().clip("tone");
        return s;
    }
    int warnings(const std::string& part) const {
        int n = 0;
        for (const auto& line : engine_->log().captured())
            if (line.text.find(part) != std::string::npos) ++n;
        return n;
    }

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<desktop::SdlAudioOutput> output_;
};

// Music, effects and loops are separate sources: each one's controls touch only its own sound.
TEST_F(SdlAudioOutputTest, EachSourceIsControlledOnItsOwn) {
    open();
    ASSERT_TRUE(output_->isOpen());
    auto& music = source("Music");
    auto& effects = source("Effects");
    auto& loop = source("Loop");
    loop.loop = true;
    music.play();
    effects.playOneShot(effects.clip);
    loop.play();
    EXPECT_TRUE(output_->sounding(music));
    EXPECT_TRUE(output_->sounding(effects));
    EXPECT_TRUE(output_->sounding(loop));

    music.stop();
    EXPECT_FALSE(output_->sounding(music));
    EXPECT_TRUE(output_->sounding(effects));
    EXPECT_TRUE(output_->sounding(loop));

    loop.setMute(true);
    EXPECT_EQ(output_->volume(loop), 0);
    loop.setMute(false);
    EXPECT_EQ(output_->volume(loop), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioOutputTest, PlayAgainRestartsTheClipAndKeepsOneShots) {
    open();
    auto& s = source("Sfx");
    s.play();
    s.playOneShot(s.clip);
    s.play();
    int channels = 0;
    // Passing -1 asks for the number of channels without changing it. Mix_Playing gives 0 or 1 for
    // a single channel, so the sum counts the busy ones; a second play() that stacked would make
    // it 3.
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i) channels += Mix_Playing(i);
    EXPECT_EQ(channels, 2) << "the clip once and the one-shot";
}

TEST_F(SdlAudioOutputTest, MutedSourceStartsSilentAndVolumeFollowsTheSource) {
    open();
    auto& quiet = source("Quiet");
    // The field is set directly, before any sound exists, so the volume has to be taken from the
    // source when play() starts it, not from a later setMute().
    quiet.mute = true;
    quiet.play();
    EXPECT_EQ(output_->volume(quiet), 0);
    auto& half = source("Half");
    half.volume = 0.5f;
    half.play();
    EXPECT_EQ(output_->volume(half), MIX_MAX_VOLUME / 2);
}

TEST_F(SdlAudioOutputTest, PausedSoundHoldsItsChannelUntilResumedOrStopped) {
    open();
    auto& s = source("Music");
    s.play();
    s.pause();
    // A paused sound still counts as sounding, as SDL_mixer keeps its channel taken.
    EXPECT_TRUE(output_->sounding(s));
    int paused = 0;
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i) paused += Mix_Paused(i);
    EXPECT_EQ(paused, 1);
    s.unPause();
    s.stop();
    EXPECT_FALSE(output_->sounding(s));
}

TEST_F(SdlAudioOutputTest, WithoutASoundDeviceItSaysSoOnceAndStaysSilent) {
    open("no-such-driver");
    EXPECT_FALSE(output_->isOpen());
    auto& s = source("Music");
    // Every control is tried without a device: none may crash, and together they leave a single
    // warning.
    s.play();
    s.playOneShot(s.clip);
    s.setMute(true);
    s.stop();
    EXPECT_FALSE(output_->sounding(s));
    EXPECT_EQ(warnings("no sound device"), 1);
}

TEST_F(SdlAudioOutputTest, AClipThatCannotBeDecodedIsReportedOnceAndSkipped) {
    open();
    std::ofstream(dir_ / "sounds" / "broken.wav") << "RIFF....WAVEfmt ";
    // Built by hand and given straight to the output, so decoding first fails there. Two attempts
    // must log one line.
    const engine::AudioClip broken{"broken", 1.0, dir_ / "sounds" / "broken.wav"};
    auto& s = source("Sfx");
    output_->play(s, broken, false, false);
    output_->play(s, broken, false, false);
    EXPECT_FALSE(output_->sounding(s));
    EXPECT_EQ(warnings("sound \"broken\" cannot be played"), 1);
}

}  // namespace
