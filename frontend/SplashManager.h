#pragma once

#include "frontend/toastMessage.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// The main menu: starts the music, opens the tutorial on the very first visit, and
// handles the menu's buttons.
class SplashManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panelSettings;
    engine::Ref<engine::GameObject> panelTutorial;
    engine::Ref<toastMessage> toast;

    void StartGame();
    void goToFortuneWheel();
    void goToCollectables();
    void openSettings();
    void OnShare();
    void OnRate();
    // The privacy policy (the setting "app.privacyUrl") in the in-house network's web view.
    void OnPrivacyPolicy();
    // The consent popup again, to change the ad choice.
    void OnAdSettings();
    // The more-apps interstitial: it does not delay the next paced one.
    void showMasApps();

    static void describe(engine::TypeBuilder<SplashManager>& t);

protected:
    void started() override;
};
