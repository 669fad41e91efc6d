/*
 * Starts the real game as a child process and checks that it reads the window's place from a file
 * at launch and writes it back on exit. Each test first writes prefs.window by hand, then launch()
 * runs a two-frame script against the prefs beside it. Checks read the file only after the process
 * has ended.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "app/WindowPlay.h"
#include "tests/support/TempContent.h"

namespace {

namespace fs = std::filesystem;
using game_process::readText;
using game_process::startGame;
using game_process::waitExit;

// The window's place, kept beside the prefs, across two launches of the real program.
class RememberedWindowTest : public ::testing::Test, public TempContent {
protected:
    void SetUp() override {
        game_process::prepareLaunches();
        if (!WindowPlay::available()) GTEST_SKIP() << "no window can be opened here";
        std::ofstream(dir_ / "short.gms") << "start\nframes 2\n";
    }
    // One launch in the window, on the store in the scratch folder; its error output.
    std::string launch() {
        const fs::path err = dir_ / "game.err";
        const pid_t game = startGame({"--script", (dir_ / "short.gms").string(), "--prefs", prefs().string()}, err);
        // Waiting for the exit comes first: only then are the error output and the saved place
        // final.
        EXPECT_EQ(waitExit(game), 0) << readText(err);
        return readText(err);
    }
    fs::path prefs() const { return dir_ / "prefs.json"; }
    fs::path placement() const { return dir_ / "prefs.window"; }
};

TEST_F(RememberedWindowTest, TheWindowOpensWhereItWasLeft) {
    std::ofstream(placement()) << "37 41 450 800 0\n";
    launch();
    EXPECT_EQ(readText(placement()), "37 41 450 800 0\n");
}

TEST_F(RememberedWindowTest, ABadSavedPlaceIsIgnoredWithALogLineAndReplaced) {
    std::ofstream(placement()) << "37 41 -450 banana\n";
    const std::string err = launch();
    EXPECT_NE(err.find("window: the saved place in " + placement().string() + " is ignored"), std::string::npos) << err;
    const std::string saved = readText(placement());
    // The whole content can't be predicted here, so the test looks for a line ending in 0 and for
    // the bad width being gone.
    EXPECT_NE(saved.find(" 0\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("-450"), std::string::npos) << saved;
}

}  // namespace
