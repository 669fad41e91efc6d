/*
 * Round-trips a window's place, size and flag through a text file in a temporary folder, and
 * checks what comes of missing, malformed and unwritable files. The fixture builds the file path,
 * writes raw text and searches the captured log. A load that finds a bad file gives no placement
 * and puts the reason in the log, while a failed save hands back its error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backends/window/WindowPlacement.h"
#include "platform/engine/core/Log.h"
#include "tests/support/TempContent.h"

namespace {

using desktop::WindowPlacement;

class WindowPlacementTest : public ::testing::Test, public TempContent {
protected:
    std::filesystem::path file() const { return dir_ / "prefs.window"; }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next load.
    void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    bool warned(const std::string& part) const {
        for (const auto& line : log_.captured())
            if (line.level == engine::LogLevel::Warning && line.text.find(part) != std::string::npos) return true;
        return false;
    }
    engine::Log log_;
};

TEST_F(WindowPlacementTest, SavedPlacementIsReadBackAndLivesBesideThePrefs) {
    EXPECT_EQ(WindowPlacement::fileBeside("/data/ghostmaze/prefs.json"), "/data/ghostmaze/prefs.window");
    const WindowPlacement left{-40, 1200, 405, 720, true};
    ASSERT_EQ(left.save(file()).error(), "");
    EXPECT_EQ(WindowPlacement::load(file(), log_), left);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.window.tmp"));
}

TEST_F(WindowPlacementTest, NoFileIsNoPlacementAndNoComplaint) {
    EXPECT_FALSE(WindowPlacement::load(file(), log_));
    EXPECT_TRUE(log_.captured().empty());
}

TEST_F(WindowPlacementTest, BadSavedValuesAreIgnoredWithALogLine) {
    // Each text breaks one rule. 99999999999 does not fit a 32-bit int, so it is reported as no
    // whole number and not as a bad size, unlike 70000.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "five whole numbers"},
        {"10 20 400", "five whole numbers"},
        {"ten 20 400 700 0", "five whole numbers"},
        {"10 20 400 700 0 9", "more than five"},
        {"10 20 400.5 700 0", "five whole numbers"},
        {"10 20 99999999999 700 0", "five whole numbers"},
        {"10 20 0 700 0", "is no window's"},
        {"10 20 400 -700 0", "is no window's"},
        {"10 20 400 70000 0", "is no window's"},
        {"-99999 20 400 700 0", "on no screen"},
        {"10 20 400 700 2", "neither 0 nor 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case expects "is ignored", so a line left over from the case before would let this
        // one pass.
        log_.clearCaptured();
        write(c.text);
        EXPECT_FALSE(WindowPlacement::load(file(), log_));
        EXPECT_TRUE(warned("is ignored")) << "no log line";
        EXPECT_TRUE(warned(c.why));
    }
    // Five good numbers in 15 characters, then 300 spaces: only the length of 315 is wrong.
    write("10 20 400 700 0" + std::string(300, ' '));
    EXPECT_FALSE(WindowPlacement::load(file(), log_));
    EXPECT_TRUE(warned("too long"));
}

TEST_F(WindowPlacementTest, AFolderThatCannotBeWrittenSaysSo) {
    const WindowPlacement p{0, 0, 405, 720, false};
    const auto saved = p.save(dir_ / "missing" / "prefs.window");
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.error().find("cannot write"), std::string::npos) << saved.error();
}

}  // namespace
