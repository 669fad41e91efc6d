/*
 * Exercises what the window supplies behind the engine's device calls: opening URLs, the clipboard
 * and vibration. Tests call engine().device() as the game would and look at the far end, which is
 * a file written by a fake opener, SDL's clipboard, the shake offset or the log. The last test
 * destroys the window while the engine lives on.
 */
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "WindowFixture.h"
#include "platform/backends/sdl/SdlDevice.h"
#include "platform/engine/device/Device.h"

namespace {

class SdlDeviceTest : public WindowFixture {
protected:
    // A stand-in opener that writes down the argument it was given.
    std::filesystem::path fakeOpener() {
        const auto script = dir_ / "opener";
        // The text goes to a .part file that is then renamed, so opener.txt never exists half
        // written. $0 is the script's own path, which puts the result beside it, and '%s' adds no
        // newline that would spoil the comparison.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.txt.part\" && mv \"$0.txt.part\" \"$0.txt\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        window().deviceServices().setUrlOpener(script.string());
        return dir_ / "opener.txt";
    }
    static std::string waitForFile(const std::filesystem::path& file) {
        // The opener is a separate process, so its file may appear late. The wait ends after about
        // 5 seconds (500 times 10 ms), and a file that never came reads as an empty string.
        for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool logged(const std::string& part) const {
        for (const auto& line : engine_->log().captured())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
};

// Started directly: quotes, blanks and shell syntax reach the opener untouched.
TEST_F(SdlDeviceTest, UrlReachesTheOpenerAsOneArgumentWithoutAShell) {
    const auto written = fakeOpener();
    const std::string url = "https://example.org/a b?x=1&y='2';$(touch pwned)";
    engine().device().openUrl(url);
    EXPECT_EQ(waitForFile(written), url);
    // A shell would have run the touch in its working directory, so both the scratch folder and
    // the current one are checked.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(SdlDeviceTest, WhatIsNotAUrlIsRefusedWithALogLine) {
    const auto written = fakeOpener();
    engine().device().openUrl("--help");
    engine().device().openUrl("");
    EXPECT_TRUE(logged("not opening \"--help\": not a URL"));
    EXPECT_TRUE(logged("not opening \"\": not a URL"));
    // A refused argument that got through would write the same file, so the good URL comes last
    // and must be what is found there.
    engine().device().openUrl("https://example.org/");
    EXPECT_EQ(waitForFile(written), "https://example.org/") << "only the good one got through";
}

TEST_F(SdlDeviceTest, MissingOpenerIsLogged) {
    window().deviceServices().setUrlOpener("no-such-opener-here");
    engine().device().openUrl("https://example.org/");
    EXPECT_TRUE(logged("no-such-opener-here not found"));
}

TEST_F(SdlDeviceTest, ClipboardIsTheSystemOne) {
    engine().device().setClipboard("ghost maze 42");
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "ghost maze 42");
    // SDL hands over an allocated copy, which the caller frees with SDL_free.
    SDL_free(text);
}

// No gamepad here: a vibration shakes the play area for a moment.
TEST_F(SdlDeviceTest, VibrationWithoutAGamepadShakesTheScreenBriefly) {
    auto& services = window().deviceServices();
    const double now = desktop::SdlDevice::nowSeconds();
    EXPECT_EQ(services.shakeOffset(now).x, 0.0f);
    engine().device().vibrate();
    // The offset depends on the time passed in, so the test asks about moments in the future
    // instead of sleeping through the shake.
    const SDL_FPoint during = services.shakeOffset(desktop::SdlDevice::nowSeconds() + 0.05);
    EXPECT_GT(std::abs(during.x) + std::abs(during.y), 1.0f);
    const SDL_FPoint after =
        services.shakeOffset(desktop::SdlDevice::nowSeconds() + desktop::SdlDevice::kShakeSeconds + 0.01);
    EXPECT_EQ(after.x, 0.0f);
    EXPECT_EQ(after.y, 0.0f);
    EXPECT_EQ(engine().device().vibrations(), 1);
}

TEST_F(SdlDeviceTest, ClosingTheWindowUnhooksTheDevice) {
    window_.reset();
    EXPECT_FALSE(engine().device().onVibrate);
    EXPECT_FALSE(engine().device().onOpenUrl);
    // With the hooks emptied this must not reach the destroyed window, yet the device still counts
    // the call.
    engine().device().vibrate();
    EXPECT_EQ(engine().device().vibrations(), 1);
}

}  // namespace
