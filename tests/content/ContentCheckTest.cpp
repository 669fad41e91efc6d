/*
 * Runs each ContentCheck pass over an engine holding the game's content and fails when a pass
 * returns any problem text. The fixture is built anew for each test, so no engine state carries
 * from one pass to the next. The settings test stands apart and reads its JSON without an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/data/BuildSettings.h"
#include "tests/content/ContentEngine.h"
#include "tools/ContentCheck.h"

namespace {

// Puts each problem on its own indented line, and gives an empty string for an empty list.
std::string lines(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) out += "\n  " + p;
    return out;
}

// The game's own content, checked as CI checks it: each check names every problem.
class GameContentCheck : public ::testing::Test {
protected:
    // Must stay declared before the check, which is built from this engine and has to be destroyed
    // first.
    ContentEngine game;
    ContentCheck check{*game};
};

TEST_F(GameContentCheck, EverySceneAndTemplateBuilds) {
    const auto problems = check.filesBuild();
    EXPECT_TRUE(problems.empty()) << lines(problems);
}

TEST_F(GameContentCheck, EverySceneStartsWithoutErrors) {
    const auto problems = check.scenesRun();
    EXPECT_TRUE(problems.empty()) << lines(problems);
}

TEST_F(GameContentCheck, EveryLevelHasOnePlayerAndAReachableExit) {
    const auto names = check.levelNames();
    // A short list of levels could pass with no problems, so the count is tested as well.
    EXPECT_GE(names.size(), 12u);
    const auto problems = check.levels();
    EXPECT_TRUE(problems.empty()) << lines(problems);
}

TEST_F(GameContentCheck, ReferencesTheGameReliesOnAreSet) {
    const auto problems = check.requiredReferences();
    EXPECT_TRUE(problems.empty()) << lines(problems);
}

TEST_F(GameContentCheck, LabelsHaveEnglishAndSpanishTexts) {
    const auto problems = check.texts();
    EXPECT_TRUE(problems.empty()) << lines(problems);
}

TEST_F(GameContentCheck, TheWheelTheAlbumAndTheCostumesHaveWhatTheyRelyOn) {
    const auto problems = check.progression();
    EXPECT_TRUE(problems.empty()) << lines(problems);
}

TEST_F(GameContentCheck, ButtonsAreBigEnoughAndApart) {
    const auto problems = check.buttons();
    EXPECT_TRUE(problems.empty()) << lines(problems);
}

// Plain HTTP only where a setting asks for it: the game's own hosts are HTTPS.
TEST(GameSettings, TheServersAreReachedOverHttps) {
    engine::BuildSettings settings;
    // Stops here on a load error, so the hosts are not judged from settings that were not read.
    ASSERT_EQ(settings.load(std::filesystem::path(GM_SOURCE_DIR) / "content/settings.json").error(), "");
    for (const char* key : {"mediation.host", "pages.host", "app.privacyUrl"})
        EXPECT_TRUE(settings.text(key).starts_with("https://")) << key << " = " << settings.text(key);
}

}  // namespace
