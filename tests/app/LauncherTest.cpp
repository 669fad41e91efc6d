/*
 * Runs the whole program through Launcher::run with a temporary content folder and compares exit
 * codes, both output streams and the files left behind. A run ends with 0 on success, 1 when no
 * window can be opened, 2 for input it refuses, or 128 plus the signal number after a stop. Most
 * runs happen inside the test process; the stop signal test forks, since the signal has to reach a
 * separate process.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/Launcher.h"
#include "app/StopSignal.h"
#include "platform/engine/store/FileLock.h"
#include "tests/support/TempContent.h"

namespace {

class LauncherTest : public ::testing::Test, public TempContent {
protected:
    LauncherTest() : TempContent({"scenes"}) {
        // Needed by each headless run; one of the tests removes it to see the run refused.
        writeFile("settings.json", R"({"mediation.host": "http://a/"})");
        writeFile("scenes/Demo.json", R"({"objects": [{"name": "Ball"}]})");
        writeFile("play.gms", "load Demo\nprint scene\nprint exists Ball\n");
        // The button paths in the component must match the child objects below, so that calling
        // SettingsManager.SFX from a script has its objects to work on.
        writeFile("scenes/Settings.json", R"({"objects": [{"name": "Panel",
          "components": [{"type": "SettingsManager", "SfxButton": "Panel/Sfx", "VibrationButton": "Panel/Vib"}],
          "children": [{"name": "Sfx", "children": [{"name": "L"}, {"name": "Off"}]},
                       {"name": "Vib", "children": [{"name": "L"}, {"name": "Off"}]}]}]})");
    }
    // The stop state is shared by the whole process and outlives a run, so it is cleared before
    // the next test launches.
    ~LauncherTest() override { StopSignal::reset(); }

    // Reads the raw file, bypassing the store. A file that does not exist yet gives an empty
    // string, which the stop signal test relies on while it waits.
    std::string prefsText(const std::filesystem::path& file) const {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Empties both streams first, so that the checks after a launch see that run alone.
    int launch(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return Launcher::run(args, dir_ / "ghostmaze", out_, err_);
    }
    // The arguments of a run that succeeds by itself, with the extra ones put at the end.
    std::vector<std::string> headless(std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--headless", "--script", (dir_ / "play.gms").string(), "--content",
                                         dir_.string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(LauncherTest, RunsAScriptHeadless) {
    EXPECT_EQ(launch(headless({"--seed", "1", "--set", "mediation.host=http://127.0.0.1:8765/"})), 0) << err_.str();
    EXPECT_EQ(out_.str(), "scene Demo\nexists Ball=true\n");
}

TEST_F(LauncherTest, BadOptionsAndSettingsExitTwoWithAMessage) {
    EXPECT_EQ(launch({"--seed"}), 2);
    EXPECT_NE(err_.str().find("ghostmaze: --seed needs a value"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("usage:"), std::string::npos);

    // The pair is well formed and passes the parser; it is refused later because no such setting
    // exists.
    EXPECT_EQ(launch(headless({"--set", "pages.host=x"})), 2);
    EXPECT_NE(err_.str().find("unknown setting \"pages.host\""), std::string::npos) << err_.str();

    // Comes last, since no further headless run could succeed in this folder.
    std::filesystem::remove(dir_ / "settings.json");
    EXPECT_EQ(launch(headless()), 2);
    EXPECT_NE(err_.str().find("cannot open the settings file"), std::string::npos) << err_.str();
}

TEST_F(LauncherTest, WithoutAWindowBackendTheProbeSaysNoAndPlayNeedsHeadless) {
    // Exit 1 is the plain answer "no" to the probe, kept apart from 2, which the empty command
    // line gets for being unable to play.
    EXPECT_EQ(launch({"--has-window"}), 1);
    EXPECT_NE(err_.str().find("ghostmaze: no window can be opened here: "), std::string::npos) << err_.str();
    EXPECT_EQ(launch({}), 2);
    EXPECT_NE(err_.str().find("--headless"), std::string::npos);
    EXPECT_EQ(launch({"--help"}), 0);
    // Help that was asked for goes to the normal output, while the usage text after a bad option
    // goes to the error stream.
    EXPECT_NE(out_.str().find("usage:"), std::string::npos);
}

// Built here: a FIFO, a device link and a folder cannot live in git.
TEST_F(LauncherTest, PathsThatAreNotFilesAreRefusedWithExitTwo) {
    namespace fs = std::filesystem;
    // Opening a FIFO to read waits for a writer, and /dev/zero never ends. Both must be recognised
    // before any reading, or the run would hang.
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir_ / "zero");
    fs::create_directory(dir_ / "folder");
    fs::create_symlink(dir_ / "play.gms", dir_ / "linked.gms");
    const std::string script = (dir_ / "play.gms").string();
    const struct {
        const char* option;
        std::string path;
        std::string says;
    } cases[] = {
        {"--script", (dir_ / "folder").string(), "cannot read the script: it is a folder"},
        {"--script", fifo.string(), "cannot read the script: it is a FIFO"},
        {"--script", (dir_ / "zero").string(), "cannot read the script: it is a device"},
        {"--script", (dir_ / "missing.gms").string(), "cannot read the script: No such file"},
        {"--prefs", (dir_ / "folder").string(), "is a folder, not a preferences file"},
        {"--prefs", fifo.string(), "is a FIFO, not a preferences file"},
        {"--prefs", (dir_ / "zero").string(), "is a device, not a preferences file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.path);
        std::vector<std::string> args = {"--headless", "--content", dir_.string()};
        // A preferences case gets a script that works, so the path under test is the only thing
        // that can be refused.
        if (std::string(c.option) == "--script") {
            args.insert(args.end(), {"--script", c.path});
        } else {
            args.insert(args.end(), {"--script", script, "--prefs", c.path});
        }
        EXPECT_EQ(launch(args), 2);
        EXPECT_NE(err_.str().find(c.says), std::string::npos) << err_.str();
        // The good script would have printed its scene, so empty output shows that the store is
        // checked before the script begins.
        EXPECT_EQ(out_.str(), "");
    }
    // Refusing must not replace or remove what was found at the path.
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);

    // A link to a real script runs it; a link to the store is saved through.
    std::ofstream(dir_ / "real.prefs") << R"({"ints": {"coins": 3}})";
    fs::create_symlink(dir_ / "real.prefs", dir_ / "linked.prefs");
    writeFile("save.gms", "pref set coins 4\n");
    EXPECT_EQ(launch({"--headless", "--content", dir_.string(), "--script", (dir_ / "linked.gms").string()}), 0)
        << err_.str();
    EXPECT_EQ(launch({"--headless", "--content", dir_.string(), "--script", (dir_ / "save.gms").string(), "--prefs",
                      (dir_ / "linked.prefs").string()}),
              0)
        << err_.str();
    // Saving must not swap the link for a plain file: the link stays, and the file behind it goes
    // from 3 coins to 4.
    EXPECT_TRUE(fs::is_symlink(dir_ / "linked.prefs"));
    EXPECT_NE(prefsText(dir_ / "real.prefs").find("\"coins\":4"), std::string::npos);
}

// The settings toggles write without a flush; a clean end saves them.
TEST_F(LauncherTest, ATogglesWriteReachesTheFileWhenTheScriptEnds) {
    // Contains no pref command, so the value can reach the file only through the save at the end.
    writeFile("toggle.gms", "load Settings\ncall Panel SettingsManager.SFX\n");
    const auto prefs = dir_ / "game.prefs";
    EXPECT_EQ(launch({"--headless", "--content", dir_.string(), "--script", (dir_ / "toggle.gms").string(), "--prefs",
                      prefs.string()}),
              0)
        << err_.str();
    EXPECT_NE(prefsText(prefs).find("\"sfxindex\":1"), std::string::npos) << prefsText(prefs);
}

// A stop signal ends a long script at once, saves the unflushed toggle and exits as a
// shell reports a terminated program.
TEST_F(LauncherTest, AStopSignalSavesAndEndsTheRun) {
    // The scene is printed after the toggle, which makes that line the sign that the toggle is
    // done. The frame count is large enough to keep the child busy until the signal arrives.
    writeFile("long.gms", "load Settings\ncall Panel SettingsManager.SFX\nprint scene\nframes 100000000\n");
    const auto prefs = dir_ / "game.prefs";
    const auto printed = dir_ / "printed.txt";
    const std::vector<std::string> args = {
        "--headless", "--content", dir_.string(), "--script", (dir_ / "long.gms").string(), "--prefs", prefs.string()};
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, which skips the destructors and exit handlers it copied from
    // the test process.
    if (child == 0) {
        // Unbuffered, so that the printed line tells the test the toggle has happened.
        std::ofstream out(printed);
        out << std::unitbuf;
        ::_exit(Launcher::run(args, dir_ / "ghostmaze", out, err_));
    }
    // Bounds the wait: if the child never prints, the loop ends after a minute and the assertion
    // below fails instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (prefsText(printed).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(prefsText(printed), "scene Settings\n");
    // Without this check, finding the value at the end would not prove that the signal caused the
    // save.
    EXPECT_EQ(prefsText(prefs).find("sfxindex"), std::string::npos) << "the toggle must not flush by itself";
    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The program must catch the signal and return by itself; a process killed by it would not
    // count as exited.
    ASSERT_TRUE(WIFEXITED(status)) << "killed instead of ending cleanly: " << status;
    // SIGTERM is 15, so the expected status is 143.
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_NE(prefsText(prefs).find("\"sfxindex\":1"), std::string::npos) << prefsText(prefs);
}

TEST_F(LauncherTest, ASecondCopyOnTheSameStoreSaysSoAndExits) {
    const auto prefs = dir_ / "game.prefs";
    engine::FileLock running;
    std::string problem;
    // The lock held here plays the part of the first running copy.
    ASSERT_EQ(running.acquire(prefs, problem), engine::FileLock::Result::Held) << problem;

    EXPECT_EQ(launch(headless({"--prefs", prefs.string(), "--fresh-prefs"})), 2);
    EXPECT_NE(err_.str().find("another copy of the game is already running with " + prefs.string()), std::string::npos)
        << err_.str();
    EXPECT_EQ(out_.str(), "");
    // Headless runs with a store of their own are not affected.
    EXPECT_EQ(launch(headless({"--prefs", (dir_ / "other.prefs").string()})), 0) << err_.str();
    running.release();
    // The same store works once the lock is released, so the lock alone had blocked it.
    EXPECT_EQ(launch(headless({"--prefs", prefs.string()})), 0) << err_.str();
}

}  // namespace
