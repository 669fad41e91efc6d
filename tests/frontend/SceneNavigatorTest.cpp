/*
 * Runs the scene navigator from the start-up scene onwards and checks what it does to the screen,
 * the scene stack and the stored preferences. The start-up scene creates the navigator, which
 * outlives scene changes and opens the menu, Splash, after a short delay. From then on goToScene
 * and goBack change the stack and load the scene on top, which takes a frame to show. Arriving at
 * the menu also runs the daily ticket check, which compares the engine's clock with a stored
 * stamp, so the tests set that clock by hand.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "FrontendFixture.h"
#include "frontend/SceneNavigator.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"
#include "progress/TimeStamp.h"

namespace {

constexpr const char* kStartup = R"({"objects": [{"name": "Navigator", "components": [{"type": "SceneNavigator"}]}]})";
// Each screen holds one marker object, so that a reload shows as a new object.
constexpr const char* kScreen = R"({"objects": [{"name": "Marker"}]})";

class SceneNavigatorTest : public FrontendFixture {
protected:
    SceneNavigatorTest() {
        writeScene("startup", kStartup);
        // Scenes the tests move between need a file in the throw-away folder, or loading them
        // would fail.
        for (const char* name : {"Splash", "NewGame", "WheelFortune", "StickersCollection"}) writeScene(name, kScreen);
    }

    // Boots from the start-up scene until the menu is on screen.
    void boot() {
        ASSERT_TRUE(engine().loadSceneNow("startup"));
        // 0.3 s is 18 frames, past the 12 frames (0.2 s) the navigator waits before opening the
        // menu.
        seconds(0.3);
        ASSERT_EQ(engine().sceneName(), "Splash");
    }
    SceneNavigator& navigator() { return *SceneNavigator::instance; }
    // Hands out the live stack, not a copy, so each call sees the latest state.
    std::vector<std::string>& stack() { return navigator().scenesNamesHeap; }
};

TEST_F(SceneNavigatorTest, CreationSwitchesDebugOffAndKeepsTheNavigatorAcrossScenes) {
    ASSERT_TRUE(engine().loadSceneNow("startup"));
    EXPECT_FALSE(engine().log().debugEnabled());
    ASSERT_TRUE(SceneNavigator::instance);
    seconds(0.3);
    ASSERT_TRUE(SceneNavigator::instance);
    // Reached after the menu has replaced the start-up scene: the navigator is still there, as a
    // root object under its own name.
    EXPECT_EQ(SceneNavigator::instance->gameObject().path(), "Navigator");
}

TEST_F(SceneNavigatorTest, OpensTheMenuAfterTwoTenthsOfASecond) {
    ASSERT_TRUE(engine().loadSceneNow("startup"));
    // 9 frames, just short of the delay; the 6 frames below bring it to 15, or 0.25 s, just past
    // it.
    seconds(0.15);
    EXPECT_EQ(engine().sceneName(), "startup");
    seconds(0.1);
    EXPECT_EQ(engine().sceneName(), "Splash");
    EXPECT_EQ(stack(), std::vector<std::string>{"Splash"});
}

TEST_F(SceneNavigatorTest, FirstRunWritesTheStartingValuesAndFlushes) {
    // The stored stamp comes from the clock, so the clock is pinned before the navigator starts.
    engine().clock().set(1'704'067'200.0);  // 2024-01-01 00:00 UTC
    ASSERT_TRUE(engine().loadSceneNow("startup"));
    frames(1);
    const auto& prefs = engine().prefs();
    EXPECT_EQ(prefs.getInt(PrefKeys::kFirstTimeGame), 1);
    for (const char* help :
         {PrefKeys::kNumberLantern, PrefKeys::kNumberLightsOn, PrefKeys::kNumberHideGhost, PrefKeys::kNumberMoreTime})
        EXPECT_EQ(prefs.getInt(help), 3) << help;
    EXPECT_EQ(prefs.getInt(PrefKeys::kFreeWheelTickets), 1);
    EXPECT_EQ(prefs.getString(PrefKeys::kSysString), "-8584975396854775808");
    // Nothing is left unsaved: the starting values were flushed, not just set.
    EXPECT_FALSE(prefs.dirty());
    // Everything else reads as its default.
    EXPECT_FALSE(prefs.hasKey(PrefKeys::kLevel));
    EXPECT_FALSE(prefs.hasKey(PrefKeys::kCoins));
    EXPECT_FALSE(prefs.hasKey(PrefKeys::kTutorialOn));
}

TEST_F(SceneNavigatorTest, ALaterRunLeavesTheFirstRunValuesAlone) {
    const auto prefsFile = dir_ / "prefs.json";
    engine().prefs().open(prefsFile);
    boot();
    // Neither value is one the first run writes, so a repeated first run would show. As "kept" is
    // not a number, the ticket check on reaching the menu leaves it alone too.
    engine().prefs().setInt(PrefKeys::kNumberLantern, 0);
    engine().prefs().setString(PrefKeys::kSysString, "kept");
    // The next engine reads the file, so the values have to be on disk before this one is
    // replaced.
    engine().prefs().flush();

    engine_ = makeEngine(dir_);
    engine().prefs().open(prefsFile);
    boot();
    EXPECT_EQ(engine().prefs().getInt(PrefKeys::kNumberLantern), 0);
    EXPECT_EQ(engine().prefs().getString(PrefKeys::kSysString), "kept");
}

TEST_F(SceneNavigatorTest, ALaterCopyStandsDownWithoutStartingAgain) {
    // Creating a navigator switches debug output off, so it is forced on before the log lines
    // counted at the end are written.
    engine().log().forceDebug(true);
    boot();
    SceneNavigator* first = SceneNavigator::instance.get();
    engine().prefs().setInt(PrefKeys::kNumberLantern, 0);
    // Brings a second navigator into the engine while the first one lives on.
    ASSERT_TRUE(engine().loadSceneNow("startup"));
    // Well past the 0.2 s delay: had the copy started, the menu would have replaced the start-up
    // scene by now.
    seconds(0.5);
    EXPECT_EQ(SceneNavigator::instance.get(), first);
    EXPECT_EQ(engine().findObjectsOfType<SceneNavigator>().size(), 1u);
    // The copy neither re-ran the first run nor opened the menu again.
    EXPECT_EQ(engine().prefs().getInt(PrefKeys::kNumberLantern), 0);
    EXPECT_EQ(engine().sceneName(), "startup");
    EXPECT_EQ(stack(), std::vector<std::string>{"Splash"});
    int starts = 0;
    for (const auto& line : engine().log().captured()) starts += line.text == "Amount_Stick_" ? 1 : 0;
    EXPECT_EQ(starts, 1) << "only the first navigator starts";
}

TEST_F(SceneNavigatorTest, TheStackFollowsScenesAndBackControls) {
    boot();
    struct Step {
        const char* action;  // a scene name to go to, or "back"
        std::vector<std::string> stack;
        const char* onScreen;
    };
    const std::vector<Step> steps = {
        {"NewGame", {"Splash", "NewGame"}, "NewGame"},
        {"NewGame", {"Splash", "NewGame"}, "NewGame"},  // already on top: reloaded, not pushed
        {"WheelFortune", {"Splash", "NewGame", "WheelFortune"}, "WheelFortune"},
        {"back", {"Splash", "NewGame"}, "NewGame"},
        {"back", {"Splash"}, "Splash"},
        {"back", {"Splash"}, "Splash"},  // the menu at the bottom stays and is reloaded
        {"WheelFortune", {"Splash", "WheelFortune"}, "WheelFortune"},
        {"back", {"Splash"}, "Splash"},  // the wheel reached from the menu returns to it
    };
    // The steps build on each other: each starts from the stack that the one before left behind.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        // The handle turns false once its object is destroyed. That proves a reload even where the
        // scene name stays the same, as when NewGame is opened on top of itself.
        engine::Ref<engine::GameObject> marker = engine().find("Marker");
        if (std::string(step.action) == "back")
            navigator().goBack();
        else
            navigator().goToScene(step.action);
        frames(1);
        EXPECT_EQ(stack(), step.stack);
        EXPECT_EQ(engine().sceneName(), step.onScreen);
        EXPECT_FALSE(marker) << "the scene was not loaded again";
    }
}

TEST_F(SceneNavigatorTest, BackBeforeAnySceneWasOpenedIsIgnored) {
    ASSERT_TRUE(engine().loadSceneNow("startup"));
    // No frame has run yet, so the menu has not been opened and the stack is empty.
    navigator().goBack();
    frames(1);
    EXPECT_EQ(engine().sceneName(), "startup");
    EXPECT_TRUE(loggedText("SceneNavigator: a back request before any scene was opened is ignored"));
}

TEST_F(SceneNavigatorTest, StoreLinksUseThePackageOfTheBuildSettings) {
    ASSERT_TRUE(engine().loadSceneNow("startup"));
    EXPECT_EQ(navigator().storeAppLink(), "market://details?id=com.example.ghostmaze");
    // loadText reports an empty error on success. The next calls show the new package at once, so
    // the links are built from the settings on each call.
    ASSERT_EQ(engine().settings().loadText(R"({"app.package": "org.kids.maze"})", "test").error(), "");
    EXPECT_EQ(navigator().storeAppLink(), "market://details?id=org.kids.maze");
    EXPECT_EQ(navigator().storeWebLink(), "https://play.google.com/store/apps/details?id=org.kids.maze");
    ASSERT_EQ(
        engine()
            .settings()
            .loadText(R"({"app.package": "org.kids.maze", "store.webLink": "https://store.example/app?id="})", "test")
            .error(),
        "");
    // store.webLink is a prefix: the package name is appended to it as it stands.
    EXPECT_EQ(navigator().storeWebLink(), "https://store.example/app?id=org.kids.maze");
}

TEST_F(SceneNavigatorTest, DailyTicketNeedsAWholeDaySinceTheLastStamp) {
    constexpr double kStart = 1'704'067'200.0;
    struct Case {
        const char* what;
        std::string stamp;
        double later;  // seconds after kStart
        int tickets;
        bool restamped;
    };
    const std::string startStamp = TimeStamp::encode(kStart, 0);
    const std::vector<Case> cases = {
        {"23 h 59 min", startStamp, 86'340.0, 1, false},
        {"under a day", startStamp, 86'399.0, 1, false},
        {"a day", startStamp, 86'400.0, 2, true},
        {"several days grant one", startStamp, 5 * 86'400.0, 2, true},
        {"clock set back", startStamp, -3 * 86'400.0, 1, false},
        {"no stamp", "", 5 * 86'400.0, 1, false},
        {"not a number", "yesterday", 5 * 86'400.0, 1, false},
    };
    // Only needed to have a navigator. No frames run after it, so the direct calls below are the
    // only ticket checks.
    ASSERT_TRUE(engine().loadSceneNow("startup"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& prefs = engine().prefs();
        prefs.setInt(PrefKeys::kFreeWheelTickets, 1);
        prefs.setString(PrefKeys::kSysString, c.stamp);
        engine().clock().set(kStart + c.later);
        navigator().addTicketIfDayPassed();
        EXPECT_EQ(prefs.getInt(PrefKeys::kFreeWheelTickets), c.tickets);
        // The stamp moves only when a ticket is granted. If a refused check moved it too, a player
        // who looks in more than once a day would never reach a whole day.
        EXPECT_EQ(prefs.getString(PrefKeys::kSysString) != c.stamp, c.restamped);
    }
    // At the limit the count stays there instead of overflowing.
    engine().prefs().setInt(PrefKeys::kFreeWheelTickets, std::numeric_limits<std::int32_t>::max());
    // The ticket is due again here, so it is the limit and not the stamp that keeps the count
    // unchanged.
    engine().prefs().setString(PrefKeys::kSysString, startStamp);
    engine().clock().set(kStart + 86'400.0);
    navigator().addTicketIfDayPassed();
    EXPECT_EQ(engine().prefs().getInt(PrefKeys::kFreeWheelTickets), std::numeric_limits<std::int32_t>::max());
}

TEST_F(SceneNavigatorTest, EveryArrivalAtTheMenuRunsTheDailyTicketCheck) {
    constexpr double kStart = 1'704'067'200.0;
    engine().clock().set(kStart);
    boot();
    auto& prefs = engine().prefs();
    // The menu was reached right after the first run wrote its stamp, so this check grants nothing
    // beyond the starting ticket.
    EXPECT_EQ(prefs.getInt(PrefKeys::kFreeWheelTickets), 1);
    navigator().goToScene("NewGame");
    frames(1);
    engine().clock().set(kStart + 86'400.0);
    // The clock is now a whole day past the stamp, and going back lands on the menu, where the
    // ticket is granted.
    navigator().goBack();
    frames(1);
    EXPECT_EQ(prefs.getInt(PrefKeys::kFreeWheelTickets), 2);
    // Elsewhere the day passes unnoticed.
    engine().clock().set(kStart + 3 * 86'400.0);
    navigator().goToScene("WheelFortune");
    frames(1);
    // The last stamp is from day one and the clock stands at day three, so a ticket is due, but
    // this scene does not ask for it.
    EXPECT_EQ(prefs.getInt(PrefKeys::kFreeWheelTickets), 2);
}

}  // namespace
