#pragma once

#include "frontend/toastMessage.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {
class Engine;
}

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
    // Share, Rate and More games leave the game: each waits for a grown-up's gate first.
    void OnShare();
    void OnRate();
    // The privacy policy (the setting "app.privacyUrl") in the in-house network's web view.
    void OnPrivacyPolicy();
    // The one privacy policy, shown in the window, from the menu and from the settings.
    static void showPrivacyPolicy(engine::Engine& engine);
    // The consent popup again, to change the ad choice.
    void OnAdSettings();
    // The more-apps interstitial: it does not delay the next paced one.
    void showMasApps();

    static void describe(engine::TypeBuilder<SplashManager>& t);

protected:
    void started() override;

private:
    void openStore();
};
