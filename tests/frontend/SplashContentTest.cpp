/*
 * Boots the real content folder through the startup scene into Splash, then uses the menu as a
 * player would: it taps buttons by object path and looks at what is shown, saved, logged, copied
 * or opened. The preference file lives outside the engine, so a second boot() in one test acts as
 * a later run of the game. Links that leave the game pass the parental gate, which answerGate()
 * solves from the gate's own digits. Several tests end by asking problems() whether the log stayed
 * free of complaints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/mediation/PubliController.h"
#include "ads/networks/TaNuestraController.h"
#include "app/SystemTypes.h"
#include "frontend/ParentalGate.h"
#include "frontend/SceneNavigator.h"
#include "frontend/SoundManager.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/web/WebViewObject.h"
#include "progress/PrefKeys.h"
#include "tests/support/TempContent.h"

namespace {

// The game's own start-up and menu scenes, booted as the game boots them.
class SplashContentTest : public ::testing::Test, public TempContent {
protected:
    // The temporary folder gets no content of its own; it is used here for the preference file,
    // while the scenes come from the source tree.
    SplashContentTest() : TempContent({}) {}
    // The engine goes first, while the folder and the preference path it was given still exist.
    ~SplashContentTest() override { engine_.reset(); }

    // A new run over the same saved state.
    void boot(engine::SystemLanguage language = engine::SystemLanguage::English) {
        // The old engine is destroyed before the class-wide state is reset, so its teardown cannot
        // touch the fresh values, and before a new engine opens the same preference file.
        engine_.reset();
        resetClassWideState();
        engine::Engine::Options options;
        options.contentDir = GM_SOURCE_DIR "/content";
        options.seeded = true;
        engine_ = std::make_unique<engine::Engine>(options);
        // Types, preferences and language are set before the first scene loads, because its
        // components are built from the registered types and the menu depends on the saved values
        // and the language.
        registerSystemTypes(engine_->types());
        engine_->prefs().open(prefsFile_);
        engine_->device().systemLanguage = language;
        ASSERT_TRUE(engine_->loadSceneNow("startup"));
        // Startup hands over to Splash by itself within these 20 frames; the tests rely on being
        // in the menu when boot() returns.
        frames(20);
        ASSERT_EQ(engine_->sceneName(), "Splash");
    }
    void frames(int n) { engine_->stepFrames(n, 1.0f / 60.0f); }
    // Hidden objects are found too, so shown() can answer false for a closed panel. A wrong path
    // throws with its name instead of passing for a hidden object.
    engine::GameObject& object(const std::string& path) {
        engine::GameObject* o = engine_->find(path);
        if (o == nullptr) throw std::runtime_error("no object " + path);
        return *o;
    }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    // Taps the gate's buttons in the order its question writes.
    void answerGate() {
        ASSERT_TRUE(ParentalGate::instance);
        const auto digits = ParentalGate::instance->digits();
        for (int wanted : ParentalGate::instance->answer()) {
            // The position of a digit among the buttons gives the button's name: with digits 7, 2,
            // 5 and a wanted 5, the tap goes to Choice2.
            const auto at = std::find(digits.begin(), digits.end(), wanted) - digits.begin();
            ASSERT_TRUE(click("ParentalGate/Panel/Box/Choices/Choice" + std::to_string(at)));
        }
    }
    // Gives the index of a button that does not start the answer. If the answer starts with 4,
    // digits 9, 4 give 0 and digits 4, 9 give 1. This needs the first two buttons to carry
    // different digits.
    int wrongChoice() {
        const auto digits = ParentalGate::instance->digits();
        const int first = ParentalGate::instance->answer()[0];
        return digits[0] != first ? 0 : 1;
    }
    // True only if the object has a button and that button took the click. A missing object throws
    // instead.
    bool click(const std::string& path) {
        auto* button = object(path).getComponent<engine::Button>();
        return button != nullptr && button->click();
    }
    std::string label(const std::string& path) { return object(path).getComponent<engine::Text>()->text; }
    // Lines of every level except debug count, not just errors.
    std::vector<std::string> problems() const {
        std::vector<std::string> out;
        for (const auto& line : engine_->log().captured())
            // The ad library's own lines report the networks' state, not faults of the scenes.
            if (line.level != engine::LogLevel::Debug && !line.text.starts_with("aaa")) out.push_back(line.text);
        return out;
    }

    // Both boots of a test use this one path, which is how saved values reach the next run.
    const std::filesystem::path prefsFile_ = dir_ / "prefs.json";
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(SplashContentTest, StartupOpensTheMenuWithItsServicesAndNoComplaint) {
    boot();
    // The message after << is evaluated only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(problems().empty()) << problems().front();
    EXPECT_TRUE(SceneNavigator::instance);
    EXPECT_TRUE(SoundManager::Instance);
    EXPECT_TRUE(PubliController::publiController) << "the mediation controller survives into the menu";
    // The startup scene leaves no entry of its own, so the menu is the bottom of the list.
    EXPECT_EQ(SceneNavigator::instance->scenesNamesHeap, std::vector<std::string>{"Splash"});
    EXPECT_EQ(engine_->audio().traced(), std::vector<std::string>{"music acGamePlayMusic"});
    EXPECT_EQ(engine_->prefs().getInt(PrefKeys::kNumberLantern), 3);
}

TEST_F(SplashContentTest, EveryClipIsAuthoredAndShort) {
    boot();
    const SoundManager& sounds = *SoundManager::Instance;
    const engine::TypeInfo* type = engine_->types().find("SoundManager");
    // The fields come from the type registry, so a newly registered clip field is checked without
    // a change here.
    for (const auto& field : type->fields) {
        // A prefix test: it skips audioSource, audioSources and audioSouceBG, which are not clips
        // set by the content.
        if (field.name.rfind("audioSou", 0) == 0) continue;  // the channels
        SCOPED_TRACE(field.name);
        const std::string value = field.print(sounds);
        EXPECT_NE(value, "null");
        EXPECT_NE(value, "[]");
    }
    // The two lists are joined with six single clips so that one 2-second limit covers them all;
    // the two music tracks get their own limit of 8 seconds.
    std::vector<engine::ClipRef> clips = sounds.acFootSeps;
    clips.insert(clips.end(), sounds.acTruenos.begin(), sounds.acTruenos.end());
    for (auto member : {&SoundManager::acWin, &SoundManager::acLose, &SoundManager::acKey, &SoundManager::acLaser,
                        &SoundManager::acRuletaLoop, &SoundManager::acClick})
        clips.push_back(sounds.*member);
    for (const auto& clip : clips) EXPECT_LE(clip->duration, 2.0) << clip->path;
    for (const auto& music : {sounds.acMainMenuMusic, sounds.acGamePlayMusic})
        EXPECT_LE(music->duration, 8.0) << music->path;
}

TEST_F(SplashContentTest, TheTutorialOpensOnTheFirstVisitOnly) {
    boot();
    EXPECT_TRUE(shown("Canvas/Tutorial"));
    EXPECT_TRUE(shown("Canvas/Tutorial/Page1"));
    // Nothing has been tapped yet: opening the tutorial is enough to mark it as seen.
    EXPECT_EQ(engine_->prefs().getInt(PrefKeys::kTutorialOn), 1);

    SceneNavigator::instance->goToScene("Splash");
    frames(1);
    EXPECT_FALSE(shown("Canvas/Tutorial")) << "entering the menu again";

    // The engine and the class-wide state are new here, so only the preference file can keep the
    // tutorial closed.
    boot();
    EXPECT_FALSE(shown("Canvas/Tutorial")) << "a later run";
    EXPECT_TRUE(problems().empty());
}

TEST_F(SplashContentTest, TheTutorialStepsThroughFivePages) {
    boot();
    // Page 1 is open after the boot, so four taps lead to page 5, each hiding the page before. On
    // the last page Next gives way to Play.
    for (int page = 2; page <= 5; ++page) {
        ASSERT_TRUE(click("Canvas/Tutorial/Next"));
        frames(1);
        EXPECT_TRUE(shown("Canvas/Tutorial/Page" + std::to_string(page)));
        EXPECT_FALSE(shown("Canvas/Tutorial/Page" + std::to_string(page - 1)));
    }
    EXPECT_FALSE(shown("Canvas/Tutorial/Next"));
    EXPECT_TRUE(shown("Canvas/Tutorial/Page5/Play"));
}

TEST_F(SplashContentTest, SettingsPanelOpensTogglesAndCloses) {
    boot();
    EXPECT_FALSE(shown("Canvas/SettingsPanel"));
    ASSERT_TRUE(click("Canvas/Settings"));
    EXPECT_TRUE(shown("Canvas/SettingsPanel"));
    ASSERT_TRUE(click("Canvas/SettingsPanel/Box/Sfx"));
    EXPECT_TRUE(shown("Canvas/SettingsPanel/Box/Sfx/Off"));
    // A stored 1 goes with the Off mark being shown, so 0 is the state with effects on.
    EXPECT_EQ(engine_->prefs().getInt(PrefKeys::kSfxIndex), 1);
    ASSERT_TRUE(click("Canvas/SettingsPanel/Box/Vibration"));
    EXPECT_EQ(engine_->prefs().getInt(PrefKeys::kVib), 1);
    ASSERT_TRUE(click("Canvas/SettingsPanel/Box/Close"));
    EXPECT_FALSE(shown("Canvas/SettingsPanel"));
    EXPECT_TRUE(problems().empty());
}

// Share, Rate and More games leave the game: each waits for a grown-up at the gate.
TEST_F(SplashContentTest, ShareAndRateWaitForTheGrownUpsGate) {
    boot();
    ASSERT_TRUE(click("Canvas/Share"));
    EXPECT_TRUE(shown("ParentalGate/Panel"));
    // The clipboard is still empty while the gate is open, which shows that the tap alone shares
    // nothing.
    EXPECT_EQ(engine_->device().clipboard(), "");
    answerGate();
    EXPECT_FALSE(shown("ParentalGate/Panel"));
    EXPECT_EQ(engine_->device().clipboard(), "https://play.google.com/store/apps/details?id=com.example.ghostmaze");
    frames(1);
    // The toast appears by enabling its text component, so that is checked rather than whether the
    // object is active.
    EXPECT_TRUE(object("Canvas/Toast/Label").getComponent<engine::Text>()->isEnabled());
    EXPECT_EQ(label("Canvas/Toast/Label"), "Link copied");

    // A wrong tap closes the gate, and nothing opens.
    ASSERT_TRUE(click("Canvas/Rate"));
    ASSERT_TRUE(shown("ParentalGate/Panel"));
    ASSERT_TRUE(click("ParentalGate/Panel/Box/Choices/Choice" + std::to_string(wrongChoice())));
    EXPECT_FALSE(shown("ParentalGate/Panel"));
    EXPECT_TRUE(engine_->device().openedUrls().empty());

    ASSERT_TRUE(click("Canvas/Rate"));
    answerGate();
    EXPECT_EQ(engine_->device().openedUrls(), std::vector<std::string>{"market://details?id=com.example.ghostmaze"});

    // The more-apps interstitial's waterfall starts only past the gate.
    ASSERT_TRUE(click("Canvas/MoreApps"));
    // The counter of placement 1 stays at 0 while the gate waits and moves to 1 once it is
    // answered.
    EXPECT_EQ(PubliController::indicesCascadaInter.at(1), 0);
    answerGate();
    EXPECT_EQ(PubliController::indicesCascadaInter.at(1), 1);
    EXPECT_TRUE(problems().empty());
}

// A desktop without a store program opens the store's web page in the browser instead.
TEST_F(SplashContentTest, RateWithoutAStoreOpensTheWebStoreLink) {
    boot();
    ASSERT_EQ(engine_->settings().load(GM_SOURCE_DIR "/content/settings.json").error(), "");
    // The override follows the load so that the file's value cannot replace it. With the gate off,
    // the tap on Rate acts at once.
    ASSERT_EQ(engine_->settings().override("parentalGate.enabled", "false").error(), "");
    // Returning false stands for a device that cannot open the link; only addresses starting with
    // "market:" are refused.
    engine_->device().onOpenUrl = [](const std::string& url) { return !url.starts_with("market:"); };
    ASSERT_TRUE(click("Canvas/Rate"));
    EXPECT_FALSE(shown("ParentalGate/Panel"));
    // Refused links are recorded as well, so the list shows both attempts in order.
    EXPECT_EQ(engine_->device().openedUrls(),
              (std::vector<std::string>{"market://details?id=com.example.ghostmaze",
                                        "https://play.google.com/store/apps/details?id=com.example.ghostmaze"}));
}

// One policy, shown in the window, from the menu and from the settings alike.
TEST_F(SplashContentTest, BothPrivacyButtonsShowTheSamePageInTheWindow) {
    boot();
    // The expected address is read from the settings, so changing the policy page needs no change
    // here.
    const std::string policy = engine_->settings().text("app.privacyUrl");
    for (const char* button : {"Canvas/Privacy", "Canvas/SettingsPanel/Box/Privacy"}) {
        SCOPED_TRACE(button);
        // The second button sits inside the settings panel, which must be opened before it can be
        // tapped.
        if (std::string(button).find("SettingsPanel") != std::string::npos) {
            ASSERT_TRUE(click("Canvas/Settings"));
        }
        ASSERT_TRUE(click(button));
        ASSERT_TRUE(TaNuestraController::esta && TaNuestraController::esta->webViewInter);
        EXPECT_EQ(TaNuestraController::esta->webViewInter->url(), policy);
        // The window is closed so that the next round has to open it again. It is the game's own
        // window, so the device records no opened address.
        TaNuestraController::esta->clickCerrarInter();
    }
    EXPECT_TRUE(engine_->device().openedUrls().empty());
}

TEST_F(SplashContentTest, TheMenuSpeaksSpanishOnASpanishDevice) {
    boot(engine::SystemLanguage::Spanish);
    // Texts are compared byte for byte, so accents and inverted marks must match the content's
    // encoding.
    EXPECT_EQ(label("Canvas/Play/Label"), "¡Jugar!");
    EXPECT_EQ(label("Canvas/Tutorial/Page1/Heading"), "¡Escapa del laberinto!");
    // Hidden labels take their language when first shown.
    ASSERT_TRUE(click("Canvas/Settings"));
    frames(1);
    EXPECT_EQ(label("Canvas/SettingsPanel/Box/Title"), "Ajustes");
    EXPECT_EQ(label("Canvas/SettingsPanel/Box/Sfx/Label/On/Text"), "SÍ");
}

TEST_F(SplashContentTest, PlayAsksTheNavigatorForTheGame) {
    boot();
    ASSERT_TRUE(click("Canvas/Play"));
    // No frame is stepped after the tap: the name is added at once, with the newest entry last.
    EXPECT_EQ(SceneNavigator::instance->scenesNamesHeap, (std::vector<std::string>{"Splash", "NewGame"}));
}

}  // namespace
