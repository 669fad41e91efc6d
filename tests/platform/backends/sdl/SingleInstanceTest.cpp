/*
 * Runs several copies of the real game at once to check that one prefs file serves one running
 * window. The first copy is left running while a second on the same file is turned away and a
 * headless one on another file finishes normally. Only then is the first ended by a signal and its
 * saved prefs read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "app/WindowPlay.h"
#include "tests/support/TempContent.h"

namespace {

namespace fs = std::filesystem;
using game_process::readText;
using game_process::startGame;
using game_process::waitExit;

class SingleInstanceTest : public ::testing::Test, public TempContent {
protected:
    void SetUp() override {
        game_process::prepareLaunches();
        if (!WindowPlay::available()) GTEST_SKIP() << "no window can be opened here";
    }
};

TEST_F(SingleInstanceTest, ASecondWindowOnTheSameStoreSaysSoAndTheFirstEndsCleanlyOnSigterm) {
    const fs::path prefs = dir_ / "prefs.json";
    const pid_t first = startGame({"--prefs", prefs.string()}, dir_ / "first.err");
    // Besides catching a failed start, this guards the kill below: a pid of 0 or -1 would signal a
    // whole group of processes.
    ASSERT_GT(first, 0);
    // The first-run values are flushed once the game runs, with the lock already held.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The file's appearance is the sign that the first copy is up; starting the second earlier
    // would make it a race for the lock.
    while (!fs::exists(prefs) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(prefs)) << readText(dir_ / "first.err");

    const pid_t second = startGame({"--prefs", prefs.string()}, dir_ / "second.err");
    ASSERT_GT(second, 0);
    EXPECT_EQ(waitExit(second), 2);
    EXPECT_NE(readText(dir_ / "second.err").find("another copy of the game is already running with " + prefs.string()),
              std::string::npos)
        << readText(dir_ / "second.err");
    // A run with a store of its own is not affected.
    std::ofstream(dir_ / "short.gms") << "start\nframes 2\n";
    const pid_t other =
        startGame({"--headless", "--script", (dir_ / "short.gms").string(), "--prefs", (dir_ / "other.json").string()},
                  dir_ / "other.err");
    EXPECT_EQ(waitExit(other), 0) << readText(dir_ / "other.err");

    ::kill(first, SIGTERM);
    // Unhandled, SIGTERM would kill the process without an exit status of its own, so 0 shows that
    // the game shut itself down.
    EXPECT_EQ(waitExit(first), 0) << readText(dir_ / "first.err");
    EXPECT_NE(readText(prefs).find("\"FIRST_TIME_GAME\":1"), std::string::npos);
}

}  // namespace
