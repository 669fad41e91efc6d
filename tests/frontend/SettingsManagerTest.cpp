/*
 * Presses the settings panel's sound, vibration and music toggles and checks that four things stay
 * in step: the enabled flag, the overlay, the index field and the stored preference. The fixture
 * loads a scene with both the panel and a scene navigator, since the way home runs through the
 * navigator's stack. Toggling changes the preferences in memory without flushing them, and a
 * reloaded panel takes its state from there. The remaining tests cover a toggle without an
 * overlay, the privacy page and the way back to the menu.
 */
#include <string>
#include <vector>

#include "FrontendFixture.h"
#include "frontend/SceneNavigator.h"
#include "frontend/SettingsManager.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"

namespace {

// The panel as the menu authors it: each toggle's child 1 is its off overlay.
constexpr const char* kPanel = R"({"objects": [
  {"name": "Navigator", "components": [{"type": "SceneNavigator"}]},
  {"name": "Panel", "components": [{"type": "SettingsManager", "SfxButton": "Panel/Sfx",
    "VibrationButton": "Panel/Vibration", "MusicButton": "Panel/Music", "PrivacyLink": "https://example.org/privacy"}],
   "children": [
    {"name": "Sfx", "children": [{"name": "Label"}, {"name": "Off", "active": false}]},
    {"name": "Vibration", "children": [{"name": "Label"}, {"name": "Off", "active": false}]},
    {"name": "Music", "children": [{"name": "Label"}, {"name": "Off", "active": false}]},
    {"name": "Broken", "children": [{"name": "Label"}]}]}]})";

class SettingsManagerTest : public FrontendFixture {
protected:
    SettingsManagerTest() {
        writeScene("Settings", kPanel);
        // The scene that the way home leads to; it needs a file but no content.
        writeScene("Splash", R"({"objects": []})");
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(engine().loadSceneNow("Settings"));
        settings_ = engine().findObjectOfType<SettingsManager>();
    }
    SettingsManager& settings() { return *settings_; }
    // Reads the object's own active flag by path, as in Panel/Sfx/Off.
    bool offShown(const char* toggle) { return engine().find(std::string("Panel/") + toggle + "/Off")->activeSelf(); }

    engine::Ref<SettingsManager> settings_;
};

TEST_F(SettingsManagerTest, TogglesShowTheirOverlayAndStoreWithoutFlushing) {
    struct Toggle {
        const char* name;
        // Pointers to members, so that one loop body can press and inspect three toggles that
        // differ only in their names.
        void (SettingsManager::*press)();
        bool SettingsManager::*enabled;
        int SettingsManager::*index;
        const char* key;
    };
    for (const Toggle& t : {Toggle{"Sfx", &SettingsManager::SFX, &SettingsManager::SfxEnabled,
                                   &SettingsManager::SfxIndex, PrefKeys::kSfxIndex},
                            Toggle{"Vibration", &SettingsManager::Vibration, &SettingsManager::VibrationEnabled,
                                   &SettingsManager::VibartionIndex, PrefKeys::kVib},
                            Toggle{"Music", &SettingsManager::Music, &SettingsManager::MusicEnabled,
                                   &SettingsManager::MusicIndex, PrefKeys::kMusicIndex}}) {
        SCOPED_TRACE(t.name);
        // Clears the dirty flag first, so that being dirty below can only come from this press.
        engine().prefs().flush();
        (settings().*t.press)();
        EXPECT_FALSE(settings().*t.enabled);
        EXPECT_TRUE(offShown(t.name));
        // The index runs against the flag: 1 means off and 0 means on, both in the field and in
        // the preferences.
        EXPECT_EQ(settings().*t.index, 1);
        EXPECT_EQ(engine().prefs().getInt(t.key), 1);
        EXPECT_TRUE(engine().prefs().dirty()) << "the toggle must not flush";

        (settings().*t.press)();
        EXPECT_TRUE(settings().*t.enabled);
        EXPECT_FALSE(offShown(t.name));
        EXPECT_EQ(settings().*t.index, 0);
        EXPECT_EQ(engine().prefs().getInt(t.key), 0);
    }
}

TEST_F(SettingsManagerTest, EachToggleLogsTheStoredValueReadBack) {
    engine().log().setDebugEnabled(true);  // the navigator switched debug lines off
    // Drops the lines logged while the scene loaded, which would otherwise mix with those of the
    // presses.
    engine().log().clearCaptured();
    settings().SFX();
    settings().Vibration();
    settings().Vibration();
    std::vector<std::string> lines;
    for (const auto& line : engine().log().captured())
        if (line.level == engine::LogLevel::Debug) lines.push_back(line.text);
    // One press of SFX logs 1; two of Vibration log 1 and then 0.
    EXPECT_EQ(lines, (std::vector<std::string>{"1", "1", "0"}));
}

// After a restart the panel shows what the player chose, not its authored state.
TEST_F(SettingsManagerTest, TogglesShowTheStoredStateWhenThePanelLoadsAgain) {
    settings().SFX();
    // The scene authors the overlay as hidden, so seeing it after this load proves that the state
    // came from the preferences.
    ASSERT_TRUE(engine().loadSceneNow("Settings"));
    // settings_ was bound to the panel of the first load, so the new one has to be looked up.
    auto* reloaded = engine().findObjectOfType<SettingsManager>();
    EXPECT_FALSE(reloaded->SfxEnabled);
    EXPECT_EQ(reloaded->SfxIndex, 1);
    EXPECT_TRUE(offShown("Sfx"));
    EXPECT_TRUE(reloaded->VibrationEnabled) << "never stored: the authored state";
    EXPECT_FALSE(offShown("Vibration"));

    // One press turns it on again, as the overlay says.
    reloaded->SFX();
    EXPECT_TRUE(reloaded->SfxEnabled);
    EXPECT_EQ(engine().prefs().getInt(PrefKeys::kSfxIndex), 0);
}

TEST_F(SettingsManagerTest, AToggleWithoutItsOverlayChangesNothing) {
    // Broken has a Label but no second child, so fetching the overlay at index 1 throws.
    settings().SfxButton = engine().find("Panel/Broken");
    EXPECT_THROW(settings().SFX(), std::out_of_range);
    // The overlay has to be fetched before anything is changed; otherwise the flag or the
    // preference would be switched with nothing on screen to show it.
    EXPECT_TRUE(settings().SfxEnabled);
    EXPECT_FALSE(engine().prefs().hasKey(PrefKeys::kSfxIndex));
}

TEST_F(SettingsManagerTest, PrivacyStaysInTheWindowAndHomeGoesBack) {
    // No browser, even without the in-house network to show the page in.
    settings().privacy();
    // The device records the pages it was asked to open, so an empty list means that no browser
    // was called.
    EXPECT_TRUE(engine().device().openedUrls().empty());
    EXPECT_TRUE(loggedText("the privacy page needs the in-house network"));

    // Too few frames have run for the navigator to open the menu itself, so the stack is filled by
    // hand; with an empty one, going back would be ignored.
    SceneNavigator::instance->scenesNamesHeap = {"Splash", "Settings"};
    settings().GoBackHome();
    frames(1);
    EXPECT_EQ(engine().sceneName(), "Splash");
    // Going back removed Settings and left the menu at the bottom.
    EXPECT_EQ(SceneNavigator::instance->scenesNamesHeap, std::vector<std::string>{"Splash"});
}

}  // namespace
