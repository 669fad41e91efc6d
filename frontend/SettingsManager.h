#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// The settings panel: the music, sound-effects and vibration toggles, the privacy policy
// (shown in the window, as from the menu) and the way back. A toggle that was ever stored shows the stored state; until
// then, its authored one.
class SettingsManager : public engine::Behaviour {
public:
    bool SfxEnabled = true;
    bool VibrationEnabled = true;
    bool MusicEnabled = true;
    // Authored, and kept for the scene data; the policy shown is the one the menu shows
    // (the build setting "app.privacyUrl").
    std::string PrivacyLink;
    // The toggles; child 1 of each is the overlay that marks it as off.
    engine::Ref<engine::GameObject> SfxButton;
    engine::Ref<engine::GameObject> VibrationButton;
    engine::Ref<engine::GameObject> MusicButton;
    // Last value stored for each toggle: 1 off, 0 on.
    int SfxIndex = 0;
    int VibartionIndex = 0;
    int MusicIndex = 0;

    void created() override;

    void SFX();
    void Vibration();
    // The music apart from the effects: "musicindex" 1 silences the music channel at once.
    void Music();
    void privacy();
    void GoBackHome();

    static void describe(engine::TypeBuilder<SettingsManager>& t);

private:
    // Takes a toggle's state from the store when the key was ever written.
    void showStored(bool& on, engine::GameObject* button, int& index, const char* key);
    // Flips one toggle and stores it; the store is not flushed here.
    void toggle(bool& on, engine::GameObject& button, int& index, const char* key);
};
