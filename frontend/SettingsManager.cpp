/*
 * Keeps three on/off toggles in step with their stored numbers, their overlays and their index
 * fields. Creation reads each key through one shared helper; a tap goes through another, which
 * flips the flag, updates the overlay and writes the new number. The music tap also makes the
 * sound player apply the change. The policy and the way back are handed on to other classes.
 */
#include "frontend/SettingsManager.h"

#include "frontend/SceneNavigator.h"
#include "frontend/SoundManager.h"
#include "frontend/SplashManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"

namespace {
constexpr std::size_t kOffOverlayChild = 1;
}  // namespace

void SettingsManager::describe(engine::TypeBuilder<SettingsManager>& t) {
    t.field("SfxEnabled", &SettingsManager::SfxEnabled)
        .field("VibrationEnabled", &SettingsManager::VibrationEnabled)
        .field("MusicEnabled", &SettingsManager::MusicEnabled)
        .field("MusicButton", &SettingsManager::MusicButton)
        .field("MusicIndex", &SettingsManager::MusicIndex)
        .entry("Music", &SettingsManager::Music)
        .field("PrivacyLink", &SettingsManager::PrivacyLink)
        .field("SfxButton", &SettingsManager::SfxButton)
        .field("VibrationButton", &SettingsManager::VibrationButton)
        .field("SfxIndex", &SettingsManager::SfxIndex)
        .field("VibartionIndex", &SettingsManager::VibartionIndex)
        .entry("SFX", &SettingsManager::SFX)
        .entry("Vibration", &SettingsManager::Vibration)
        .entry("privacy", &SettingsManager::privacy)
        .entry("GoBackHome", &SettingsManager::GoBackHome);
}

void SettingsManager::created() {
    showStored(SfxEnabled, SfxButton.get(), SfxIndex, PrefKeys::kSfxIndex);
    showStored(VibrationEnabled, VibrationButton.get(), VibartionIndex, PrefKeys::kVib);
    showStored(MusicEnabled, MusicButton.get(), MusicIndex, PrefKeys::kMusicIndex);
}

void SettingsManager::showStored(bool& on, engine::GameObject* button, int& index, const char* key) {
    const auto& prefs = engine().prefs();
    if (!prefs.hasKey(key)) return;
    // Any stored number but 1 counts as on, so index stays 0 or 1: a stored 5 gives index 0 and a
    // hidden overlay.
    index = prefs.getInt(key) == 1 ? 1 : 0;
    on = index == 0;
    // A button that is unset or has fewer than two children is passed over here, with the flag and
    // index already taken from the store.
    if (button != nullptr && button->children().size() > kOffOverlayChild)
        button->children()[kOffOverlayChild]->setActive(!on);
}

void SettingsManager::toggle(bool& on, engine::GameObject& button, int& index, const char* key) {
    // Checked first, so that a toggle without its overlay changes nothing.
    engine::GameObject& offOverlay = *button.children().at(kOffOverlayChild);
    on = !on;
    offOverlay.setActive(!on);
    // The stored number is the inverse of the flag: a tap on a toggle that is on sets on to false,
    // shows the overlay and stores 1.
    index = on ? 0 : 1;
    // The toggles alone write without a flush; the value reaches storage with the next one.
    engine().prefs().setInt(key, index);
    engine().log().debug(std::to_string(engine().prefs().getInt(key)));
}

void SettingsManager::SFX() { toggle(SfxEnabled, *SfxButton, SfxIndex, PrefKeys::kSfxIndex); }

void SettingsManager::Vibration() { toggle(VibrationEnabled, *VibrationButton, VibartionIndex, PrefKeys::kVib); }

void SettingsManager::Music() {
    // The toggle must write first, because CheckBGMusic reads the music key back from the
    // preferences, not from this object's fields.
    toggle(MusicEnabled, *MusicButton, MusicIndex, PrefKeys::kMusicIndex);
    if (SoundManager::Instance) SoundManager::Instance->CheckBGMusic();
}

void SettingsManager::privacy() {
    // The policy a parent reads from the menu, not an address handed to a browser.
    SplashManager::showPrivacyPolicy(engine());
}

void SettingsManager::GoBackHome() { SceneNavigator::instance->goBack(); }
