/*
 * Runs the main menu: started sets up the first view, and the handlers registered in describe
 * answer the buttons. Handlers that change scene go straight through SceneNavigator. Sharing,
 * rating and more apps hand ParentalGate a callback instead, so their work happens in that
 * callback and not in the handler itself. Whether the tutorial has been opened is kept in a
 * preference, so it carries over from one run to the next.
 */
#include "frontend/SplashManager.h"

#include "ads/mediation/PubliController.h"
#include "ads/networks/TaNuestraController.h"
#include "consent/TaGDPRPopup.h"
#include "frontend/ParentalGate.h"
#include "frontend/SceneNavigator.h"
#include "frontend/SoundManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"

namespace {
constexpr const char* kLinkCopied = "Link copied";
// Long enough for a parent to read the link off the screen.
constexpr int kLinkHoldSeconds = 6;
}  // namespace

void SplashManager::describe(engine::TypeBuilder<SplashManager>& t) {
    t.field("panelSettings", &SplashManager::panelSettings)
        .field("panelTutorial", &SplashManager::panelTutorial)
        .field("toast", &SplashManager::toast)
        .entry("StartGame", &SplashManager::StartGame)
        .entry("goToFortuneWheel", &SplashManager::goToFortuneWheel)
        .entry("goToCollectables", &SplashManager::goToCollectables)
        .entry("openSettings", &SplashManager::openSettings)
        .entry("OnShare", &SplashManager::OnShare)
        .entry("OnRate", &SplashManager::OnRate)
        .entry("OnPrivacyPolicy", &SplashManager::OnPrivacyPolicy)
        .entry("OnAdSettings", &SplashManager::OnAdSettings)
        .entry("showMasApps", &SplashManager::showMasApps);
}

void SplashManager::started() {
    SoundManager::Instance->PlayBackgroundMusic();
    if (PubliController* ads = PubliController::publiController.get()) ads->cargarIncentivado();
    auto& prefs = engine().prefs();
    // Nonzero means the tutorial was opened on an earlier visit. Anything that must happen on
    // every visit belongs above this return.
    if (prefs.getInt(PrefKeys::kTutorialOn) != 0) return;
    panelTutorial->setActive(true);
    prefs.setInt(PrefKeys::kTutorialOn, 1);
    // Written out at once, so the mark does not wait for some later flush. It records that the
    // tutorial was opened, not that it was read to the end.
    prefs.flush();
}

void SplashManager::showMasApps() {
    // The controller is looked up when the gate calls back, not when the button is pressed. The
    // callback uses nothing of this object, so unlike OnShare it needs no reference to it.
    ParentalGate::ask(engine(), [] {
        if (PubliController* ads = PubliController::publiController.get()) ads->ClickMoreApps(1);
    });
}

void SplashManager::StartGame() { SceneNavigator::instance->goToScene("NewGame"); }

void SplashManager::goToFortuneWheel() { SceneNavigator::instance->goToScene("WheelFortune"); }

void SplashManager::goToCollectables() { SceneNavigator::instance->goToScene("StickersCollection"); }

// A toggle: the same button opens the panel and closes it again.
void SplashManager::openSettings() { panelSettings->setActive(!panelSettings->activeSelf()); }

void SplashManager::OnShare() {
    // The gate may answer after the menu is gone. The callback therefore holds a Ref and tests it
    // before touching the object, where a plain this could dangle.
    const engine::Ref<SplashManager> self = this;
    ParentalGate::ask(engine(), [self] {
        if (!self) return;
        self->engine().device().setClipboard(SceneNavigator::instance->storeWebLink());
        self->toast->showToast(kLinkCopied);
    });
}

void SplashManager::OnRate() {
    const engine::Ref<SplashManager> self = this;
    ParentalGate::ask(engine(), [self] {
        if (self) self->openStore();
    });
}

// Asks no gate of its own, because OnRate calls it from inside the gate's callback; a new caller
// has to ask first.
void SplashManager::openStore() {
    engine::Device& device = engine().device();
    const std::string webLink = SceneNavigator::instance->storeWebLink();
    // A desktop has no store app: its browser shows the store's page; without one, the
    // player is shown where to find the game.
    if (device.openUrl(SceneNavigator::instance->storeAppLink()) || device.openUrl(webLink)) return;
    toast->showToast(webLink, kLinkHoldSeconds);
}

void SplashManager::OnAdSettings() {
    if (TaGDPRPopup::esta)
        TaGDPRPopup::esta->mostrarPopupGDPR();
    else
        engine().log().warning("the ad settings need the consent popup, and there is none");
}

void SplashManager::OnPrivacyPolicy() { showPrivacyPolicy(engine()); }

// Static and handed the engine, so that a caller needs no menu object to show the page.
void SplashManager::showPrivacyPolicy(engine::Engine& engine) {
    if (TaNuestraController::esta)
        TaNuestraController::esta->mostrarURL(engine.settings().text("app.privacyUrl"));
    else
        engine.log().warning("the privacy page needs the in-house network, and there is none");
}
