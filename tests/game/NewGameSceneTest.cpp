#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/mediation/InterstitialEventArgs.h"
#include "app/SystemTypes.h"
#include "game/ButtonAction.h"
#include "game/GameManager.h"
#include "game/PlayerController.h"
#include "game/Timer.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/ContentLibrary.h"
#include "platform/engine/data/Template.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "progress/PrefKeys.h"

namespace {

// The authored game scene over the authored levels, played through its own controls.
class NewGameSceneTest : public ::testing::Test {
protected:
    // The fixed seed makes random choices repeat from run to run, and the system types are
    // registered before any test loads a scene.
    NewGameSceneTest() {
        engine::Engine::Options options;
        options.contentDir = GM_SOURCE_DIR "/content";
        options.seed = 5;
        options.seeded = true;
        engine_ = std::make_unique<engine::Engine>(options);
        registerSystemTypes(engine_->types());
    }

    // The level index is zero-based and must be in the preferences before the scene loads, since
    // that is how a test picks its level. One frame then lets the scene start up.
    void load(int level) {
        engine_->prefs().setInt(PrefKeys::kLevel, level);
        ASSERT_TRUE(engine_->loadSceneNow("NewGame"));
        frames(1);
    }
    // Sixty frames make one second of game time, so waits below convert directly: 30 frames are
    // half a second, 125 just over two seconds.
    void frames(int n) { engine_->stepFrames(n, 1.0f / 60.0f); }
    // Stepping no frame here lets a test check what a click does at once. The assertions return
    // from this helper only, so the calling test carries on after a failure.
    void click(const std::string& path) {
        engine::GameObject* object = engine_->find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->getComponent<engine::Button>()->click()) << path;
    }
    GameManager& gm() { return GameManager::inScene(*engine_); }
    // An object counts as shown only if its parents are active too. The path must exist, because
    // the result of the search is used directly.
    bool shown(const std::string& path) { return engine_->find(path)->activeInHierarchy(); }
    const std::string& text(const std::string& path) { return engine_->find(path)->getComponent<engine::Text>()->text; }
    // A missing key reads as 0, so a test that must tell "never saved" from "saved as 0" has to
    // ask hasKey instead.
    int pref(const char* key) { return engine_->prefs().getInt(key, 0); }
    std::vector<std::string> errors() {
        std::vector<std::string> out;
        for (const auto& line : engine_->log().captured())
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        return out;
    }
    // Pausing has two halves, the hidden joystick canvas and the cleared static flag, and both
    // must hold.
    bool paused() { return !shown("JoystickCanvas") && !PlayerController::canMove; }

    std::unique_ptr<engine::Engine> engine_;
};

// The helps each type of level shows, besides Ghosts, which follows the level's ghosts.
std::vector<std::string> helpsOf(LEVEL_TYPE type) {
    if (type == LEVEL_TYPE::DARK) return {"Lantern", "Light"};
    if (type == LEVEL_TYPE::TIME) return {"Time"};
    return {};
}

// Each hand-built level in play order, with the scene set up for its type.
TEST_F(NewGameSceneTest, EveryLevelLoadsWithTheSetUpOfItsType) {
    using enum LEVEL_TYPE;
    // The level list belongs to the scene's manager, so one scene has to be loaded before the
    // levels can be counted.
    load(0);
    const std::size_t count = gm().Levels.size();
    ASSERT_GE(count, 40u);
    for (int i = 0; i < static_cast<int>(count); ++i) {
        load(i);
        frames(30);
        const LEVEL_TYPE type = gm().Levels[i].type;
        SCOPED_TRACE((*gm().Levels[i].level).name());
        EXPECT_EQ(errors(), std::vector<std::string>{});
        EXPECT_EQ(gm().indexLevel, i);
        ASSERT_TRUE(gm().playerController);
        EXPECT_TRUE(PlayerController::canMove);

        std::vector<std::string> helps = helpsOf(type);
        if (!gm().fantasmas.empty()) helps.emplace_back("Ghosts");
        // All four buttons are checked both ways: on a DARK level without ghosts, Lantern and
        // Light must show while Ghosts and Time must not.
        for (const char* help : {"Lantern", "Light", "Ghosts", "Time"})
            EXPECT_EQ(shown(std::string("Canvas/Helps/") + help), std::count(helps.begin(), helps.end(), help) == 1)
                << help;
        EXPECT_EQ(shown("Lights"), type != DARK);
        EXPECT_EQ(shown("Canvas/Timer"), type == TIME);
        // The label is read about half a second into the level and must still show the full
        // starting time.
        if (type == TIME) {
            EXPECT_EQ(text("Canvas/Timer"), "00:25");
        }
        EXPECT_EQ(gm().playerController->FlashLights->activeSelf(), type == DARK);
        // Captured lines pile up across loads, so they are cleared to keep one level's errors from
        // being blamed on the next.
        engine_->log().clearCaptured();
    }
}

struct SceneLanguageCase {
    engine::SystemLanguage language;
    const char* level;
    const char* paused;
};

class NewGameLanguageTest : public NewGameSceneTest, public ::testing::WithParamInterface<SceneLanguageCase> {};

TEST_P(NewGameLanguageTest, LabelsFollowTheDeviceLanguage) {
    // The language is set before the load so that the labels in the top bar are already built with
    // it.
    engine_->device().systemLanguage = GetParam().language;
    load(0);
    EXPECT_EQ(text("Canvas/TopBar/Level"), GetParam().level);
    click("JoystickCanvas/Pause");
    frames(1);  // a panel's labels take their language when it is first shown
    EXPECT_EQ(text("Canvas/PausePanel/Box/Title"), GetParam().paused);
}

INSTANTIATE_TEST_SUITE_P(Languages, NewGameLanguageTest,
                         ::testing::Values(SceneLanguageCase{engine::SystemLanguage::English, "LEVEL 1", "Paused"},
                                           SceneLanguageCase{engine::SystemLanguage::Spanish, "NIVEL 1", "Pausa"},
                                           SceneLanguageCase{engine::SystemLanguage::French, "LEVEL 1", "Paused"}));

TEST_F(NewGameSceneTest, CompletedScreenShowsTheRewardAndNextLevelPaysIt) {
    engine_->prefs().setInt(PrefKeys::kCoins, 10);
    load(0);
    // The flag is raised directly instead of walking to the exit, and 125 frames cover the delay
    // before the menu opens.
    gm().playerController->LevelCompleted = true;
    frames(125);
    ASSERT_TRUE(shown("Canvas/LevelCompletedMenu"));
    // Kept in a local because the click on Next moves on to another level. Starting from 10 coins
    // shows that the reward is added to the balance and doesn't replace it.
    const int reward = gm().rewaredIndex;
    EXPECT_EQ(text("Canvas/LevelCompletedMenu/Box/Reward"), std::to_string(reward));

    click("Canvas/LevelCompletedMenu/Box/Next");
    frames(2);
    EXPECT_EQ(pref(PrefKeys::kLevel), 1);
    EXPECT_EQ(pref(PrefKeys::kCoins), 10 + reward);
    EXPECT_EQ(gm().indexLevel, 1);
    EXPECT_EQ(text("Canvas/TopBar/Coins"), std::to_string(10 + reward));
    EXPECT_FALSE(shown("Canvas/LevelCompletedMenu"));
}

TEST_F(NewGameSceneTest, RetryFromTheFailedScreenSavesNothing) {
    // Level 2 is used because a lost preference would read as 0 and could pass for level 0.
    load(2);
    gm().playerController->kidDie();
    frames(155);
    ASSERT_TRUE(shown("Canvas/LevelFailedMenu"));
    click("Canvas/LevelFailedMenu/Box/Retry");
    frames(2);
    EXPECT_EQ(pref(PrefKeys::kLevel), 2);
    EXPECT_FALSE(engine_->prefs().hasKey(PrefKeys::kCoins));
    EXPECT_FALSE(shown("Canvas/LevelFailedMenu"));
    EXPECT_TRUE(PlayerController::canMove);
}

// The failed card says what ended the level, in the device's language.
TEST_F(NewGameSceneTest, FailedCardTellsWhatEndedTheLevel) {
    struct Case {
        const char* hazard;  // a template placed on the character; none: the clock ran out
        engine::SystemLanguage language;
        const char* line;
    };
    const Case cases[] = {
        {"Ghost", engine::SystemLanguage::English, "A ghost caught you!"},
        {"Laser", engine::SystemLanguage::Spanish, "¡Cuidado con los láseres!"},
        {"Obstacle", engine::SystemLanguage::English, "Watch out for traps!"},
        {nullptr, engine::SystemLanguage::Spanish, "¡Se acabó el tiempo!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine_->device().systemLanguage = c.language;
        load(0);
        if (c.hazard != nullptr) {
            const engine::Vec3 at = gm().playerController->transform().position();
            engine_->instantiate(engine_->content().templ(c.hazard), at, {});
            frames(160);
        } else {
            gm().gameOver(true);
            frames(1);
        }
        ASSERT_TRUE(shown("Canvas/LevelFailedMenu"));
        EXPECT_EQ(text("Canvas/LevelFailedMenu/Box/Line"), c.line);
    }
}

TEST_F(NewGameSceneTest, PausePanelPausesAndResumes) {
    load(0);
    // No frames are stepped in this test, so both clicks must take effect immediately.
    click("JoystickCanvas/Pause");
    EXPECT_TRUE(shown("Canvas/PausePanel"));
    EXPECT_TRUE(paused());
    click("Canvas/PausePanel/Box/Resume");
    EXPECT_FALSE(shown("Canvas/PausePanel"));
    EXPECT_TRUE(shown("JoystickCanvas/Movement"));
    EXPECT_TRUE(PlayerController::canMove);
}

// The desktop's keys: P or Escape pause the level (Escape a frame later, so that it can
// close an in-house ad first), Escape on the pause panel resumes; an Escape that closed an
// interstitial leaves the level playing.
TEST_F(NewGameSceneTest, PauseKeysOpenAndCloseThePausePanel) {
    load(0);
    const auto press = [&](const char* key) {
        engine_->input().keyDown(key);
        frames(1);
        engine_->input().keyUp(key);
        frames(1);
    };
    for (const char* key : {"P", "Escape"}) {
        SCOPED_TRACE(key);
        press(key);
        EXPECT_TRUE(shown("Canvas/PausePanel"));
        EXPECT_TRUE(paused());
        press("P");  // P does not resume
        EXPECT_TRUE(shown("Canvas/PausePanel"));
        press("Escape");
        EXPECT_FALSE(shown("Canvas/PausePanel"));
        EXPECT_FALSE(paused());
        frames(3);
        EXPECT_FALSE(shown("Canvas/PausePanel"));
    }

    gm().interCerrado(nullptr, InterstitialEventArgs{});
    press("Escape");
    EXPECT_FALSE(shown("Canvas/PausePanel"));
    EXPECT_FALSE(paused());

    // Paused under an in-house ad: closing the ad leaves the level behind its panel.
    press("P");
    gm().interCerrado(nullptr, InterstitialEventArgs{});
    frames(1);
    EXPECT_TRUE(shown("Canvas/PausePanel"));
    EXPECT_TRUE(paused());
    press("Escape");
    EXPECT_FALSE(paused());

    // Not over an end card: the joystick is down there, so nothing is paused twice.
    gm().pauseGame();
    engine_->find("Canvas/LevelFailedMenu")->setActive(true);
    press("P");
    EXPECT_FALSE(shown("Canvas/PausePanel"));
}

// A dark level: the lantern button spends one help and the character lights its lantern;
// with none left and a video ready, the same button offers the video, and the panel's own
// control closes it and resumes play.
TEST_F(NewGameSceneTest, HelpButtonsSpendHelpsAndOfferVideos) {
    // One lantern and a ready video are stored before the load, so the first click spends the help
    // and the second finds none left.
    engine_->prefs().setInt(PrefKeys::kNumberLantern, 1);
    engine_->prefs().setInt(PrefKeys::kIncentivadoCargado, 1);
    load(13);  // Level05, dark
    const std::pair<const char*, Action_Type> kinds[] = {{"Lantern", Action_Type::LANTERN},
                                                         {"Light", Action_Type::LIGHTS_ON},
                                                         {"Ghosts", Action_Type::HIDE_GHOST},
                                                         {"Time", Action_Type::MORE_TIME}};
    // The button names and their action types are set in the scene content, so a mix-up there
    // would spend the wrong help.
    for (const auto& [name, kind] : kinds)
        EXPECT_EQ(engine_->find(std::string("Canvas/Helps/") + name)->getComponent<ButtonAction>()->type, kind) << name;
    click("Canvas/Helps/Lantern");
    frames(2);
    EXPECT_EQ(pref(PrefKeys::kNumberLantern), 0);
    EXPECT_TRUE(gm().playerController->Lantern->activeSelf());
    EXPECT_FALSE(gm().playerController->FlashLights->activeSelf());
    EXPECT_EQ(text("Canvas/Helps/Lantern/Badge/Count"), "");  // none left, a video is ready

    frames(60 * 10);  // the drain clock and the lantern's time
    EXPECT_TRUE(gm().playerController->FlashLights->activeSelf());
    click("Canvas/Helps/Lantern");
    EXPECT_TRUE(shown("Canvas/AdPanel"));
    EXPECT_EQ(gm().actionAdPressed, Action_Type::LANTERN);
    EXPECT_TRUE(paused());

    // Closing the panel must undo both halves of the pause, the canvas and the flag.
    click("Canvas/AdPanel/Box/Close");
    EXPECT_FALSE(shown("Canvas/AdPanel"));
    EXPECT_TRUE(shown("JoystickCanvas"));
    EXPECT_TRUE(PlayerController::canMove);
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

}  // namespace
