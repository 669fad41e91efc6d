/*
 * Steps, starts and recreates game sessions to check fixed frame timing, repeatable random draws,
 * log echoing, preference resets and start-up errors. The sessions read their settings from
 * config_ when they are built, so a test changes config_ first and then constructs the session it
 * wants to examine.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "DriverFixture.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/store/PreferenceStore.h"

namespace {

class GameSessionTest : public DriverFixture {};

TEST_F(GameSessionTest, EachStepIsOneFixedFrameThatMovesTheWallClock) {
    int drawn = 0;
    session().afterFrame = [&] { ++drawn; };
    const double before = engine().clock().nowSeconds();
    for (int i = 0; i < 6; ++i) session().step();
    EXPECT_EQ(drawn, 6);
    EXPECT_EQ(engine().time().frameCount, 6);
    // Six frames of 1/60 second make 0.1 seconds, on the game's clock and the wall clock alike.
    EXPECT_NEAR(engine().time().time, 0.1, 1e-6);
    EXPECT_NEAR(engine().clock().nowSeconds() - before, 0.1, 1e-6);
}

TEST_F(GameSessionTest, TheSameSeedGivesTheSameDraws) {
    auto draws = [](GameSession& s) {
        std::vector<int> out;
        out.reserve(8);
        for (int i = 0; i < 8; ++i) out.push_back(s.engine().random().randomInt(0, 1000));
        return out;
    };
    GameSession a(config_);
    GameSession b(config_);
    // Each session owns its generator: drawing eight numbers from one does not shift the other's
    // sequence.
    EXPECT_EQ(draws(a), draws(b));
}

TEST_F(GameSessionTest, KeepLogKeepsDebugLinesOnAndEveryLineIsEchoed) {
    std::ostringstream echo;
    config_.logEcho = &echo;
    config_.keepLog = true;
    GameSession kept(config_);
    // Without effect here, because keepLog holds the debug lines on.
    kept.engine().log().setDebugEnabled(false);
    kept.engine().log().debug("still here");
    EXPECT_EQ(echo.str(), "debug: still here\n");

    config_.keepLog = false;
    GameSession plain(config_);
    plain.engine().log().setDebugEnabled(false);
    plain.engine().log().debug("gone");
    plain.engine().log().warning("kept");
    // The stream is shared with the first session, so its line is still there; "gone" never
    // reached it.
    EXPECT_EQ(echo.str(), "debug: still here\nwarning: kept\n");
}

TEST_F(GameSessionTest, FreshPrefsDeletesTheFileBeforeItIsRead) {
    config_.prefsFile = dir_ / "p.json";
    writeFile("p.json", R"({"ints": {"level": 7}})");
    // The temporary session ends with this statement, before the next one opens the same file.
    EXPECT_EQ(GameSession(config_).engine().prefs().getInt("level"), 7);
    config_.freshPrefs = true;
    EXPECT_FALSE(GameSession(config_).engine().prefs().hasKey("level"));
    EXPECT_FALSE(std::filesystem::exists(config_.prefsFile));
}

TEST_F(GameSessionTest, StartWithoutAStartUpSceneSaysWhichSceneIsMissing) {
    const auto missing = session().start();
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error().find("cannot load scene \"startup\""), std::string::npos) << missing.error();
    writeFile("scenes/startup.json", R"({"objects": [{"name": "Boot"}]})");
    // A failed start leaves the session usable: once the scene file exists, the same session
    // starts and the error is empty.
    EXPECT_EQ(session().start().error(), "");
    EXPECT_EQ(engine().sceneName(), "startup");
}

}  // namespace
