/*
 * Runs the level manager in a complete scene loaded from JSON and follows a level from set-up to
 * the next load. The fixture writes level templates and the scene file; a test then loads it,
 * steps frames and acts through player flags, direct calls or mediation events. Results are read
 * from preferences, interface objects, reported events, the audio trace and the log. Set-up
 * happens during the load and the level start in the first frame after it, so load() stops between
 * the two and play() goes past both. Preferences and the services object outlast a reload, while
 * the manager and the level do not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/mediation/PubliController.h"
#include "frontend/SoundManager.h"
#include "game/ButtonAction.h"
#include "game/CopController.h"
#include "game/GameManager.h"
#include "game/GameTypes.h"
#include "game/PlayerController.h"
#include "game/Timer.h"
#include "platform/controls/ControlTypes.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/AppEvents.h"
#include "progress/PrefKeys.h"
#include "tests/support/EngineFixture.h"

namespace {

// One help button of the scene, with its clock, badge and count.
std::string helpButton(const std::string& name) {
    // Component references in the scene are written as object paths from the root, so a button has
    // to know its parent: "Time" points its clock at "Helps/Time/Clock". Moving the buttons out of
    // "Helps" means changing this prefix, the manager's own references and the help() accessor.
    const std::string path = "Helps/" + name;
    return R"({"name": ")" + name + R"(", "components": [{"type": "Button"},
        {"type": "ButtonAction", "time_seconds": 5, "timeImage": ")" +
           path + R"(/Clock",
         "baseNumberImg": ")" +
           path + R"(/Badge", "numberItemsText": ")" + path + R"(/Count"}],
      "children": [{"name": "Clock", "active": false, "components": [{"type": "Image"}]},
                   {"name": "Badge", "components": [{"type": "Image"}]},
                   {"name": "Count", "components": [{"type": "Text"}]}]})";
}

// The game scene as authored, around the list of levels.
std::string gameScene(const std::string& levels) {
    // The levels text is pasted in unchanged and has to be a JSON array. Start states matter to
    // the tests: the ad panel and both menus begin hidden, and the skip button begins disabled, so
    // finding them shown or enabled proves that the manager did it.
    return R"({"objects": [
      {"name": "Game Manager", "components": [{"type": "GameManager", "Levels": )" +
           levels + R"(,
        "Lights": "Lights", "JoystickCanvas": "JoystickCanvas", "Joystick": "JoystickCanvas/Movement",
        "AdPanel": "AdPanel", "skipButton": "LevelFailedMenu/Skip",
        "btnHelpTime": "Helps/Time", "btnHelpGhosts": "Helps/Ghosts",
        "btnHelpLantern": "Helps/Lantern", "btnHelpLight": "Helps/Light",
        "LevelCompletedMenu": "LevelCompletedMenu", "LevelFailedMenu": "LevelFailedMenu",
        "LevelText": "Hud/Level", "CoinsText": "Hud/Coins", "RewaredText": "LevelCompletedMenu/Reward",
        "timer": "Timer", "buttonMultiplyMoney": "LevelCompletedMenu/Multiply",
        "multiplyMoneyText": "LevelCompletedMenu/Multiply/Label"}]},
      {"name": "Lights"},
      {"name": "JoystickCanvas", "children": [{"name": "Movement", "components": [{"type": "Joystick"}]}]},
      {"name": "AdPanel", "active": false},
      {"name": "Helps", "children": [)" +
           helpButton("Time") + "," + helpButton("Ghosts") + "," + helpButton("Lantern") + "," + helpButton("Light") +
           R"(]},
      {"name": "LevelCompletedMenu", "active": false, "children": [
        {"name": "Reward", "components": [{"type": "Text"}]},
        {"name": "Multiply", "components": [{"type": "Button"}],
         "children": [{"name": "Label", "components": [{"type": "Text", "text": "x2"}]}]}]},
      {"name": "LevelFailedMenu", "active": false,
       "children": [{"name": "Skip", "components": [{"type": "Button", "enabled": false}]}]},
      {"name": "Hud", "children": [{"name": "Level", "components": [{"type": "Text"}]},
                                   {"name": "Coins", "components": [{"type": "Text"}]}]},
      {"name": "Timer", "components": [{"type": "Text"}, {"type": "Timer", "timeText": "Timer"}]}
    ]})";
}

// The level names have to match the templates that the fixture writes. Index 0 has no cops and
// index 1 has two.
constexpr const char* kTwoLevels = R"([{"level": "Plain", "type": "NORMAL"}, {"level": "Haunted", "type": "NORMAL"}])";

// A game scene over throw-away content, with the long-lived mediation controller and
// sound manager that the level manager talks to.
class GameManagerTest : public EngineFixture {
protected:
    // Plain has an offset position and no cops, and Haunted has two cops, so tests can tell
    // placement and ghost handling apart. The types are registered before any scene is loaded,
    // because the JSON refers to components by name. The services object is kept across scenes,
    // which lets ads_ and sounds_ stay valid through reloads.
    GameManagerTest() : EngineFixture(11) {
        writeFile("templates/Plain.json", R"({"name": "Plain", "position": [3, 0, 4], "children": [
            {"name": "Kid", "tag": "Player", "components": [{"type": "PlayerController"}]}]})");
        writeFile("templates/Haunted.json", R"({"name": "Haunted", "children": [
            {"name": "Kid", "tag": "Player", "components": [{"type": "PlayerController"}]},
            {"name": "Cop1", "tag": "Cop", "components": [{"type": "CopController"}]},
            {"name": "Cop2", "tag": "Cop", "components": [{"type": "CopController"}]}]})");
        registerTypes(engine_->types());
        sdk::AppEvents::reset();

        engine::GameObject& services = engine_->createObject("Services");
        ads_ = &services.addComponent<PubliController>();
        sounds_ = &services.addComponent<SoundManager>();
        for (auto clip : {&SoundManager::acNivelCompletado, &SoundManager::acDinero, &SoundManager::acLose,
                          &SoundManager::acClick, &SoundManager::acLinterna})
            sounds_->*clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"sounds/test", 0.5, {}});
        engine_->keepAcrossScenes(services);
    }
    static void registerTypes(engine::TypeRegistry& types) {
        registerGameTypes(types);
        controls::registerControlTypes(types);
    }

    // Stops before the first frame, so a test can look at what set-up alone has done. A failed
    // ASSERT here ends only this helper, and the calling test goes on.
    void load(const std::string& levels = kTwoLevels) {
        writeFile("scenes/NewGame.json", gameScene(levels));
        ASSERT_TRUE(engine_->loadSceneNow("NewGame"));
    }
    // Drops the events and sounds of the level start, so later checks see only what the test
    // itself causes.
    void play(const std::string& levels = kTwoLevels) {
        load(levels);
        frames(1);
        sdk::AppEvents::take();
        engine_->audio().clearTrace();
    }

    // Looked up on each call because a reload replaces the manager. A reference kept across a
    // reload would point at the old one.
    GameManager& gm() { return GameManager::inScene(*engine_); }
    // The path has to exist, as the result is dereferenced unchecked. Call find() directly where
    // an object may be absent.
    engine::GameObject& object(const std::string& path) { return *engine_->find(path); }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    ButtonAction& help(const std::string& name) { return *object("Helps/" + name).getComponent<ButtonAction>(); }
    // An absent key reads as 0 here, so a test that cares whether anything was written has to ask
    // hasKey instead.
    int pref(const char* key) { return engine_->prefs().getInt(key, 0); }
    void setPref(const char* key, int value) { engine_->prefs().setInt(key, value); }
    // Reading empties the list, so each check covers only the events since the one before.
    std::vector<std::string> events() { return sdk::AppEvents::take(); }
    bool traced(const std::string& action) {
        const auto& t = engine_->audio().traced();
        return std::find(t.begin(), t.end(), action) != t.end();
    }
    bool logged(const std::string& text) {
        const auto& lines = engine_->log().captured();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
    }
    // All three parts have to hold: controls hidden, the player's shared canMove flag off and the
    // timer stopped. In a level whose timer has not started, the last part is true beforehand and
    // proves nothing.
    bool paused() { return !shown("JoystickCanvas") && !PlayerController::canMove && !gm().timer->timerIsRunning; }

    PubliController* ads_ = nullptr;
    SoundManager* sounds_ = nullptr;
};

// Set-up -----------------------------------------------------------------------

struct TitleLanguageCase {
    engine::SystemLanguage language;
    const char* label;
};

class GameManagerLanguageTest : public GameManagerTest, public ::testing::WithParamInterface<TitleLanguageCase> {};

// With no saved level, index 0 is played and shown as 1. The two light flags are left on as if by
// an earlier level, and set-up has to clear and save them before the first frame. Catalan gets the
// English title, so only Spanish among these cases is translated.
TEST_P(GameManagerLanguageTest, FreshInstallPlaysTheFirstLevelAndNumbersItOne) {
    engine_->device().systemLanguage = GetParam().language;
    setPref(PrefKeys::kLanternIsActivated, 1);
    setPref(PrefKeys::kLightsOnIsActivated, 1);
    load();
    EXPECT_EQ(gm().indexLevel, 0);
    EXPECT_EQ(gm().LevelText->text, GetParam().label);
    engine::GameObject* placed = engine_->find("Plain");
    ASSERT_NE(placed, nullptr);
    EXPECT_FLOAT_EQ(placed->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(placed->transform().position().z, 4.0f);
    EXPECT_EQ(gm().playerController.get(), object("Plain/Kid").getComponent<PlayerController>());
    EXPECT_EQ(pref(PrefKeys::kLanternIsActivated), 0);
    EXPECT_EQ(pref(PrefKeys::kLightsOnIsActivated), 0);
    EXPECT_FALSE(engine_->prefs().dirty());
}

INSTANTIATE_TEST_SUITE_P(Languages, GameManagerLanguageTest,
                         ::testing::Values(TitleLanguageCase{engine::SystemLanguage::English, "LEVEL 1"},
                                           TitleLanguageCase{engine::SystemLanguage::Spanish, "NIVEL 1"},
                                           TitleLanguageCase{engine::SystemLanguage::Catalan, "LEVEL 1"}));

struct SavedLevelCase {
    int saved;
    const char* label;
};

class GameManagerSavedLevelTest : public GameManagerTest, public ::testing::WithParamInterface<SavedLevelCase> {};

// Two levels are authored, so a saved 2 is already past the end. The title still counts from the
// saved number, not from the level drawn. If both are equally likely, twelve loads would miss one
// of them only about once in 2048 runs.
TEST_P(GameManagerSavedLevelTest, OutsideTheHandBuiltLevelsARandomOneIsPlayed) {
    setPref(PrefKeys::kLevel, GetParam().saved);
    std::vector<int> played;
    for (int load = 0; load < 12; ++load) {
        // The loop variable hides the method of the same name, so this-> is needed.
        this->load();
        played.push_back(gm().indexLevel);
        EXPECT_EQ(gm().LevelText->text, GetParam().label);
    }
    EXPECT_TRUE(std::all_of(played.begin(), played.end(), [](int i) { return i == 0 || i == 1; }));
    EXPECT_NE(std::count(played.begin(), played.end(), 0), 0);
    EXPECT_NE(std::count(played.begin(), played.end(), 1), 0);
}

// The largest int has to show as 2147483648, so the title's plus one must be worked out in a wider
// type. With int it would overflow. A negative level follows the same sum: -3 gives -2.
INSTANTIATE_TEST_SUITE_P(Saved, GameManagerSavedLevelTest,
                         ::testing::Values(SavedLevelCase{2, "LEVEL 3"}, SavedLevelCase{57, "LEVEL 58"},
                                           SavedLevelCase{-3, "LEVEL -2"},
                                           SavedLevelCase{std::numeric_limits<int>::max(), "LEVEL 2147483648"}));

struct TypeCase {
    const char* levels;
    std::vector<std::string> buttonsShown;
    bool lightsShown;
    bool timerShown;
    int lightsOff;
};

class GameManagerTypeTest : public GameManagerTest, public ::testing::WithParamInterface<TypeCase> {};

// The lights preference starts at 1, so a level that isn't dark has to write 0 actively. No frame
// is stepped, which means that characters can rely on the value when they start.
TEST_P(GameManagerTypeTest, ShowsTheHelpsAndSettingsOfTheLevelsType) {
    setPref(PrefKeys::kLightsOff, 1);
    load(GetParam().levels);
    // Before any character has started.
    EXPECT_EQ(pref(PrefKeys::kLightsOff), GetParam().lightsOff);
    for (const char* name : {"Time", "Ghosts", "Lantern", "Light"}) {
        const auto& expected = GetParam().buttonsShown;
        EXPECT_EQ(shown(std::string("Helps/") + name),
                  std::find(expected.begin(), expected.end(), name) != expected.end())
            << name;
    }
    EXPECT_EQ(shown("Lights"), GetParam().lightsShown);
    EXPECT_EQ(shown("Timer"), GetParam().timerShown);
}

// The ghost help depends on whether the level holds cops, not on its type: Plain and Haunted
// differ in just that button under both NORMAL and DARK. The timer is shown only for TIME, and the
// lights are hidden only for DARK.
INSTANTIATE_TEST_SUITE_P(
    Types, GameManagerTypeTest,
    ::testing::Values(TypeCase{R"([{"level": "Plain", "type": "NORMAL"}])", {}, true, false, 0},
                      TypeCase{R"([{"level": "Haunted", "type": "NORMAL"}])", {"Ghosts"}, true, false, 0},
                      TypeCase{R"([{"level": "Plain", "type": "DARK"}])", {"Lantern", "Light"}, false, false, 1},
                      TypeCase{
                          R"([{"level": "Haunted", "type": "DARK"}])", {"Ghosts", "Lantern", "Light"}, false, false, 1},
                      TypeCase{R"([{"level": "Plain", "type": "TIME"}])", {"Time"}, true, true, 0}));

// Forty loads sample the 20 possible rewards. The bounds catch a wrong range, and asking for more
// than five different values catches a draw that is stuck. Both reward fields have to start equal,
// because a multiplied reward builds on the base.
TEST_F(GameManagerTest, DrawsOneBaseRewardFromFortyToFiftyNine) {
    std::vector<int> drawn;
    for (int i = 0; i < 40; ++i) {
        load();
        EXPECT_EQ(gm().rewaredIndex, gm().rewaredMultiplyIndex);
        EXPECT_EQ(gm().RewaredText->text, std::to_string(gm().rewaredIndex));
        drawn.push_back(gm().rewaredIndex);
    }
    EXPECT_GE(*std::min_element(drawn.begin(), drawn.end()), 40);
    EXPECT_LE(*std::max_element(drawn.begin(), drawn.end()), 59);
    EXPECT_GT(std::set<int>(drawn.begin(), drawn.end()).size(), 5u);
}

struct UnplayableCase {
    const char* levels;
    int saved;
    const char* reported;
};

class GameManagerUnplayableTest : public GameManagerTest, public ::testing::WithParamInterface<UnplayableCase> {};

// Nothing to index: the set-up throws, the engine logs it, and no level is placed.
TEST_P(GameManagerUnplayableTest, IsReportedAndNothingIsPlaced) {
    setPref(PrefKeys::kLevel, GetParam().saved);
    load(GetParam().levels);
    const auto& lines = engine_->log().captured();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) {
        return l.level == engine::LogLevel::Error && l.text.find(GetParam().reported) != std::string::npos;
    }));
    // Both templates contain a player, so finding none means that no level was placed.
    EXPECT_EQ(engine_->findObjectOfType<PlayerController>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameManagerUnplayableTest,
                         ::testing::Values(UnplayableCase{"[]", 0, "Levels is empty"}));

// Unlike an empty list, a negative index is recoverable: a level is still placed, and the log
// names the bad value as a warning, not an error.
TEST_F(GameManagerTest, ANegativeSavedLevelIsPlayedAsOnePastTheEndWithAWarning) {
    setPref(PrefKeys::kLevel, -3);
    load();
    EXPECT_NE(engine_->findObjectOfType<PlayerController>(), nullptr);
    const auto& lines = engine_->log().captured();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) {
        return l.level == engine::LogLevel::Warning &&
               l.text.find("saved \"level\" -3 is not a level index; playing a random level") != std::string::npos;
    }));
}

// Level start and the end of the level ----------------------------------------------

TEST_F(GameManagerTest, LevelStartSubscribesOnceAndReportsTheLayoutNumber) {
    setPref(PrefKeys::kLevel, 1);
    load();
    frames(1);
    EXPECT_EQ(events(), std::vector<std::string>{"LEVEL_START_2"});
    EXPECT_EQ(ads_->OnIncentivadoCargado.count(), 1u);
    EXPECT_EQ(ads_->DarRecompensaIncentivado.count(), 1u);
    EXPECT_EQ(ads_->OnInterstitialOpened.count(), 1u);
    EXPECT_EQ(ads_->OnInterstitialClosed.count(), 1u);

    gm().ReloadLevel();
    frames(2);
    EXPECT_EQ(ads_->DarRecompensaIncentivado.count(), 1u);
    EXPECT_EQ(ads_->OnInterstitialClosed.count(), 1u);
}

// The flag is consumed and the game paused in the same frame, but the screen waits 2 × 60 = 120
// frames more. It is still hidden after 119 and shown on the next. Clearing the flag keeps later
// frames from ending the level again, and the single event confirms it.
TEST_F(GameManagerTest, CompletedLevelPausesAtOnceAndShowsTheScreenTwoSecondsLater) {
    play(R"([{"level": "Haunted", "type": "NORMAL"}])");
    PlayerController& kid = *gm().playerController;
    kid.LevelCompleted = true;
    frames(1);
    EXPECT_FALSE(kid.LevelCompleted);
    EXPECT_TRUE(paused());
    for (const auto& ghost : gm().fantasmas) EXPECT_TRUE(ghost->isOnPause);

    // Two seconds after the frame that saw the flag.
    frames(119);
    EXPECT_FALSE(shown("LevelCompletedMenu"));
    frames(1);
    EXPECT_TRUE(shown("LevelCompletedMenu"));
    EXPECT_EQ(events(), std::vector<std::string>{"LEVEL_COMPLETED_1"});
    EXPECT_TRUE(traced("one-shot acNivelCompletado"));
    EXPECT_TRUE(traced("continue acDinero"));
}

// 2.5 seconds are 150 frames after the one that saw the flag: hidden at 149, shown at 150. The
// stick is checked with activeSelf, since its hidden canvas would make it count as not shown in
// any case.
TEST_F(GameManagerTest, FailedLevelShowsTheScreenTwoAndAHalfSecondsLater) {
    play();
    gm().playerController->LevelFailed = true;
    frames(1);
    EXPECT_TRUE(paused());
    frames(149);
    EXPECT_FALSE(shown("LevelFailedMenu"));
    frames(1);
    EXPECT_TRUE(shown("LevelFailedMenu"));
    EXPECT_FALSE(object("JoystickCanvas/Movement").activeSelf());
    EXPECT_EQ(events(), std::vector<std::string>{"LEVEL_FAILED_1"});
    EXPECT_TRUE(traced("one-shot acLose"));
}

// The clock stays at 25 seconds until the stick moves, and one frame of movement is enough to
// start it. That first move is used up: after a pause, moving again must not set the clock
// running.
TEST_F(GameManagerTest, TimeLevelWaitsForTheFirstMoveThenCountsDownOnce) {
    play(R"([{"level": "Plain", "type": "TIME"}])");
    frames(60);
    EXPECT_EQ(gm().timer->timeText->text, "00:25");
    EXPECT_FALSE(gm().timer->timerIsRunning);

    engine_->input().setStick(0.0f, 0.4f);
    frames(1);
    engine_->input().setStick(0.0f, 0.0f);
    EXPECT_FALSE(gm().firstTime);
    EXPECT_TRUE(gm().timer->timerIsRunning);
    // Whether the timer also ticks in the frame that started it is the frame order's business.
    frames(90);
    // 90 frames are 1.5 seconds, which leaves 23.5. One extra tick in the starting frame would
    // leave about 23.48, and both are shown as 00:23 because fractions are cut off.
    EXPECT_EQ(gm().timer->timeText->text, "00:23");

    gm().pauseGame();
    engine_->input().setStick(1.0f, 0.0f);
    frames(30);
    EXPECT_FALSE(gm().timer->timerIsRunning);  // a later move does not start it again
}

// With no time remaining, the first frame after the start is already the run-out. This way of
// losing differs from the player's failed flag: there is no delay, and neither the player nor the
// ghosts are paused. Only the controls canvas is hidden.
TEST_F(GameManagerTest, RunOutShowsTheFailedScreenAtOnceWithoutPausing) {
    play(R"([{"level": "Haunted", "type": "TIME"}])");
    gm().timer->timeRemaining = 0.0f;
    gm().timer->StartTimerWithTimeAndMode(25.0f, true);
    frames(1);
    EXPECT_TRUE(shown("LevelFailedMenu"));
    EXPECT_FALSE(shown("JoystickCanvas"));
    EXPECT_EQ(events(), std::vector<std::string>{"LEVEL_FAILED_1"});
    EXPECT_TRUE(traced("continue acLose"));
    EXPECT_TRUE(PlayerController::canMove);
    for (const auto& ghost : gm().fantasmas) EXPECT_FALSE(ghost->isOnPause);
}

// A destroyed cop keeps its slot, so the list still holds two entries and the survivor is at index
// 1. Pausing and resuming have to step over the dead entry. Only log lines captured after this
// point are searched for errors.
TEST_F(GameManagerTest, PauseAndResumeSkipGhostsThatNoLongerExist) {
    play(R"([{"level": "Haunted", "type": "NORMAL"}])");
    engine_->destroy(object("Haunted/Cop1"));
    frames(1);
    ASSERT_EQ(gm().fantasmas.size(), 2u);
    const auto errorsBefore = engine_->log().captured().size();

    gm().pauseGame();
    EXPECT_TRUE(gm().fantasmas[1]->isOnPause);
    gm().resumeGame();
    EXPECT_FALSE(gm().fantasmas[1]->isOnPause);
    EXPECT_TRUE(shown("JoystickCanvas/Movement"));
    EXPECT_TRUE(PlayerController::canMove);
    // Resuming also runs a timer that was never started.
    EXPECT_TRUE(gm().timer->timerIsRunning);
    const auto& lines = engine_->log().captured();
    EXPECT_TRUE(std::none_of(lines.begin() + static_cast<long>(errorsBefore), lines.end(),
                             [](const auto& l) { return l.level == engine::LogLevel::Error; }));
}

// Helps --------------------------------------------------------------------------

TEST_F(GameManagerTest, LightHelpsLastTheirTimeAndEitherTimerPutsBothOut) {
    play(R"([{"level": "Plain", "type": "DARK"}])");
    gm().activeAction(Action_Type::LANTERN, 3.0f);
    EXPECT_EQ(pref(PrefKeys::kLanternIsActivated), 1);
    EXPECT_TRUE(traced("continue acClick"));
    EXPECT_TRUE(traced("continue acLinterna"));
    frames(60);
    gm().activeAction(Action_Type::LIGHTS_ON, 5.0f);
    EXPECT_EQ(pref(PrefKeys::kLightsOnIsActivated), 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"USE_LANTERN_1", "USE_LIGHT_1"}));

    frames(119);
    EXPECT_EQ(pref(PrefKeys::kLightsOnIsActivated), 1);
    frames(1);  // the lantern's three seconds are over
    EXPECT_EQ(pref(PrefKeys::kLanternIsActivated), 0);
    EXPECT_EQ(pref(PrefKeys::kLightsOnIsActivated), 0);
}

// Hiding ghosts and pausing the game set the same isOnPause flag. When the help's 60 frames are
// over it is cleared without regard to the pause, so the ghosts move while the rest of the game
// stands still.
TEST_F(GameManagerTest, HiddenGhostsMoveAgainWhenTheirTimeEndsEvenWhilePaused) {
    play(R"([{"level": "Haunted", "type": "NORMAL"}])");
    gm().activeAction(Action_Type::HIDE_GHOST, 1.0f);
    EXPECT_EQ(events(), std::vector<std::string>{"USE_GHOST_1"});
    for (const auto& ghost : gm().fantasmas) EXPECT_TRUE(ghost->isOnPause);
    gm().pauseGame();
    frames(60);
    for (const auto& ghost : gm().fantasmas) EXPECT_FALSE(ghost->isOnPause);
}

// Two calls leave a single trace entry, so the second one does not start the click sound again
// while it is already playing.
TEST_F(GameManagerTest, NoHelpKindOnlyClicks) {
    play();
    gm().activeAction(Action_Type::MONEY, 1.0f);
    gm().activeAction(static_cast<Action_Type>(42), 1.0f);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(engine_->audio().traced(), (std::vector<std::string>{"continue acClick"}));
}

// Rewarded videos and leaving the level ------------------------------------------------

TEST_F(GameManagerTest, MultiplyingTwiceTriplesTheRewardAndNextLevelPaysIt) {
    play();
    // Set-up draws both fields at random with the same value, so both are replaced to keep the
    // sums predictable.
    gm().rewaredIndex = gm().rewaredMultiplyIndex = 50;
    gm().actionAdPressed = Action_Type::MONEY;
    ads_->RecompensaIncentivado("Admob");
    EXPECT_EQ(gm().RewaredText->text, "100");
    EXPECT_EQ(gm().multiplyMoneyText->text, "x3");
    EXPECT_TRUE(gm().buttonMultiplyMoney->interactable);

    ads_->RecompensaIncentivado("Admob");
    EXPECT_EQ(gm().rewaredIndex, 150);
    EXPECT_EQ(gm().multiplyMoneyText->text, "x2");
    EXPECT_FALSE(gm().buttonMultiplyMoney->interactable);
    EXPECT_EQ(events(), (std::vector<std::string>{"MULTIPLY_MONEY_1", "MULTIPLY_MONEY_1"}));

    setPref(PrefKeys::kCoins, 7);
    gm().NextLeve();
    // The scene change waits for the next frame, so the old manager can still be pressed. Without
    // a guard this call would pay another 150 and skip a level.
    gm().NextLeve();  // a second press in the same frame pays nothing more
    EXPECT_EQ(pref(PrefKeys::kCoins), 157);
    EXPECT_EQ(pref(PrefKeys::kLevel), 1);
    EXPECT_FALSE(engine_->prefs().dirty());
    frames(1);
    EXPECT_EQ(gm().indexLevel, 1);
    EXPECT_EQ(gm().LevelText->text, "LEVEL 2");
    EXPECT_EQ(gm().multiplyMoneyText->text, "x2");
}

struct HelpRewardCase {
    Action_Type action;
    const char* countKey;
    const char* event;
};

class GameManagerHelpRewardTest : public GameManagerTest, public ::testing::WithParamInterface<HelpRewardCase> {};

// No frame is stepped: the pop-up pauses the game at once, and the reward closes it, adds one
// help, saves and resumes within the call. The pop-up also records the kind of help, and the
// reward uses that to pick which count to raise.
TEST_P(GameManagerHelpRewardTest, VideoForAHelpAddsOneAndResumes) {
    play();
    setPref(GetParam().countKey, 0);
    gm().showPopUpVideoToAction(GetParam().action);
    EXPECT_TRUE(shown("AdPanel"));
    EXPECT_TRUE(paused());

    ads_->RecompensaIncentivado("Unity");
    EXPECT_FALSE(shown("AdPanel"));
    EXPECT_EQ(pref(GetParam().countKey), 1);
    EXPECT_FALSE(engine_->prefs().dirty());
    EXPECT_TRUE(shown("JoystickCanvas"));
    EXPECT_TRUE(PlayerController::canMove);
    EXPECT_EQ(events(), std::vector<std::string>{GetParam().event});
}

INSTANTIATE_TEST_SUITE_P(
    Helps, GameManagerHelpRewardTest,
    ::testing::Values(HelpRewardCase{Action_Type::LANTERN, PrefKeys::kNumberLantern, "AD_LANTERN_1"},
                      HelpRewardCase{Action_Type::LIGHTS_ON, PrefKeys::kNumberLightsOn, "AD_LIGHT_1"},
                      HelpRewardCase{Action_Type::HIDE_GHOST, PrefKeys::kNumberHideGhost, "AD_GHOST_1"},
                      HelpRewardCase{Action_Type::MORE_TIME, PrefKeys::kNumberMoreTime, "AD_TIME_1"}));

// NULL_ as the pending action makes the reward a level skip. The second payment arrives while the
// old scene is still up and must change neither the level nor the event list. The 30 coins stay as
// they are, since a skipped level pays nothing.
TEST_F(GameManagerTest, SkipRewardMovesOnOneLevelWithoutCoins) {
    play();
    setPref(PrefKeys::kCoins, 30);
    gm().actionAdPressed = Action_Type::NULL_;
    ads_->RecompensaIncentivado("Nuestra");
    ads_->RecompensaIncentivado("Nuestra");  // paid twice before the reload: still one level
    EXPECT_EQ(events(), std::vector<std::string>{"LEVEL_SKIP_1"});
    EXPECT_EQ(pref(PrefKeys::kLevel), 1);
    EXPECT_EQ(pref(PrefKeys::kCoins), 30);
    frames(1);
    EXPECT_EQ(gm().indexLevel, 1);
}

// The reward is at least 40 and only 10 coins fit below the limit, so a plain addition would
// overflow, which is undefined for int. Both values have to stop at the largest int instead.
TEST_F(GameManagerTest, SavedCountsSaturateInsteadOfOverflowing) {
    play();
    setPref(PrefKeys::kLevel, std::numeric_limits<int>::max());
    setPref(PrefKeys::kCoins, std::numeric_limits<int>::max() - 10);
    gm().NextLeve();
    EXPECT_EQ(pref(PrefKeys::kLevel), std::numeric_limits<int>::max());
    EXPECT_EQ(pref(PrefKeys::kCoins), std::numeric_limits<int>::max());
}

TEST_F(GameManagerTest, RetrySavesNothing) {
    play();
    gm().ReloadLevel();
    frames(2);  // the reload, then the new level's start
    // Asks for the keys themselves, because pref() would return 0 for a stored zero and for an
    // absent key alike.
    EXPECT_FALSE(engine_->prefs().hasKey(PrefKeys::kLevel));
    EXPECT_FALSE(engine_->prefs().hasKey(PrefKeys::kCoins));
    EXPECT_EQ(events(), std::vector<std::string>{"LEVEL_START_1"});
}

// Mediation events and the per-frame checks ------------------------------------------------

TEST_F(GameManagerTest, ALoadedVideoIsOfferedUntilAnInterstitialClosesAndResumes) {
    play();
    ads_->IncentivadoCargado("Admob");
    EXPECT_TRUE(logged("aaa Coinscontroller-24: activarBotonRecompensa(): Admob"));
    for (const char* name : {"Time", "Ghosts", "Lantern", "Light"}) EXPECT_TRUE(help(name).incentivadoEnabled) << name;
    EXPECT_TRUE(gm().skipButton->isEnabled());

    ads_->InterstitialOpened("Unity");
    EXPECT_TRUE(logged("bbb: Inter abierto: Unity"));
    gm().pauseGame();
    ads_->InterstitialCerrado("Unity");
    EXPECT_TRUE(logged("bbb: Inter cerrado: Unity"));
    for (const char* name : {"Time", "Ghosts", "Lantern", "Light"}) EXPECT_FALSE(help(name).incentivadoEnabled) << name;
    EXPECT_TRUE(shown("JoystickCanvas"));

    // The loaded video is still announced in the store, so the next frame offers it again.
    frames(1);
    for (const char* name : {"Time", "Ghosts", "Lantern", "Light"}) EXPECT_TRUE(help(name).incentivadoEnabled) << name;
}

// The coins are changed behind the manager's back, directly in the store. The text follows within
// one frame because it is read from there each time and doesn't wait for a notice.
TEST_F(GameManagerTest, ShowsTheSavedCoinsEveryFrame) {
    play();
    setPref(PrefKeys::kCoins, 42);
    frames(1);
    EXPECT_EQ(gm().CoinsText->text, "42");
}

TEST_F(GameManagerTest, WorksWithoutTheLongLivedServices) {
    // Lets the destruction finish before the scene is loaded, so the manager starts with neither
    // mediation nor sound. From here on ads_ and sounds_ point at destroyed components and must
    // not be used in this test.
    engine_->destroy(object("Services"));
    frames(1);
    play();
    gm().playerController->LevelCompleted = true;
    // One frame to see the flag plus 2 × 60 for the delay. The completed screen and its event have
    // to arrive on time without a sound manager to play the jingle.
    frames(121);
    EXPECT_TRUE(shown("LevelCompletedMenu"));
    EXPECT_EQ(events(), std::vector<std::string>{"LEVEL_COMPLETED_1"});
}

}  // namespace
