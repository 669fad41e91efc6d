#include "progress/FortuneWheelSceneManager.h"

#include <string>

#include "ads/mediation/IncentivadoEventArgs.h"
#include "ads/mediation/InterstitialEventArgs.h"
#include "ads/mediation/PubliController.h"
#include "frontend/DeviceLanguage.h"
#include "frontend/SceneNavigator.h"
#include "frontend/SoundManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "progress/PrefKeys.h"
#include "progress/SpinWheel.h"

namespace {
constexpr int kRewardedPlacement = 0;
}  // namespace

void FortuneWheelSceneManager::describe(engine::TypeBuilder<FortuneWheelSceneManager>& t) {
    t.field("FreeButton", &FortuneWheelSceneManager::FreeButton)
        .field("MoneyButton", &FortuneWheelSceneManager::MoneyButton)
        .field("MoneyButtonEn", &FortuneWheelSceneManager::MoneyButtonEn)
        .field("MoneyButtonEs", &FortuneWheelSceneManager::MoneyButtonEs)
        .field("AdButtonEn", &FortuneWheelSceneManager::AdButtonEn)
        .field("AdButtonEs", &FortuneWheelSceneManager::AdButtonEs)
        .field("FreeButtonEn", &FortuneWheelSceneManager::FreeButtonEn)
        .field("FreeButtonEs", &FortuneWheelSceneManager::FreeButtonEs)
        .field("spinWheel", &FortuneWheelSceneManager::spinWheel)
        .field("moneySpin", &FortuneWheelSceneManager::moneySpin)
        .field("activarBotonRecompensa", &FortuneWheelSceneManager::activarBotonRecompensa)
        .field("spiningByMoney", &FortuneWheelSceneManager::spiningByMoney)
        .entry("StartSpinWheelByTicket", &FortuneWheelSceneManager::StartSpinWheelByTicket)
        .entry("StartSpinWheelByMoney", &FortuneWheelSceneManager::StartSpinWheelByMoney)
        .entry("Back", &FortuneWheelSceneManager::Back)
        .entry("goToCollections", &FortuneWheelSceneManager::goToCollections);
}

// The ad handlers and the prize hook both capture this, so destroyed() has to take both away
// before the component is gone.
void FortuneWheelSceneManager::created() {
    subscribeToAds();
    // Once the prize is granted the coins have bought it: leaving no longer refunds them.
    spinWheel->onPrizeGranted = [this] { spiningByMoney = false; };
}

void FortuneWheelSceneManager::destroyed() {
    SoundManager::stopContinue(&SoundManager::acRuletaLoop);
    unsubscribeFromAds();
    // The wheel may already be gone when the scene is torn down, hence the test.
    if (spinWheel) spinWheel->onPrizeGranted = nullptr;
    if (!spiningByMoney) return;
    spiningByMoney = false;
    auto& prefs = engine().prefs();
    // The balance is read afresh and not restored from an old copy, so coins gained during the
    // spin are kept: 250 becomes 150 on payment, and 150 becomes 250 here.
    prefs.setInt(PrefKeys::kCoins, prefs.getInt(PrefKeys::kCoins, 0) + kSpinPrice);
    prefs.flush();
}

void FortuneWheelSceneManager::frame() {
    const bool spanish = usesSpanish(engine().device());
    showTicketButton(spanish);
    showMoneyButton(spanish);
    // A stopped wheel has no open payment. StartSpinWheelByMoney() therefore relies on
    // StartWheel() raising spinning before the next frame; otherwise the refund mark would be lost
    // here.
    if (!spinWheel->spinning) spiningByMoney = false;
}

void FortuneWheelSceneManager::showTicketButton(bool spanish) {
    const int tickets = engine().prefs().getInt(PrefKeys::kFreeWheelTickets, 0);
    FreeButton->interactable = tickets > 0;
    // Three tickets read "x3 Free", or "x3 Gratis" in Spanish; a negative saved count reads as 0.
    const std::string count = tickets > 0 ? std::to_string(tickets) : "0";
    if (auto* label = FreeButton->gameObject().getComponentInChildren<engine::Text>(true))
        label->text = "x" + count + (spanish ? " Gratis" : " Free");
}

void FortuneWheelSceneManager::showMoneyButton(bool spanish) {
    // The same comparison as in StartSpinWheelByMoney(): the art must promise what the press will
    // do. Exactly 100 coins still buy a spin.
    const bool affordable = engine().prefs().getInt(PrefKeys::kCoins, 0) >= kSpinPrice;
    if (affordable) {
        MoneyButton->sprite = spanish ? MoneyButtonEs : MoneyButtonEn;
        moneySpin->text = std::to_string(kSpinPrice);
    } else {
        MoneyButton->sprite = spanish ? AdButtonEs : AdButtonEn;
        moneySpin->text = " ";
    }
}

void FortuneWheelSceneManager::StartSpinWheelByTicket() {
    auto& prefs = engine().prefs();
    const int tickets = prefs.getInt(PrefKeys::kFreeWheelTickets, 0);
    // The count is tested again here and not left to the button, whose interactable state is only
    // as fresh as the last frame.
    if (tickets <= 0 || spinWheel->spinning) return;
    spinWheel->StartWheel();
    // Flushed at once, so a used ticket is not left waiting for a later save. No refund mark is
    // set: leaving during a ticket spin does not return the ticket.
    prefs.setInt(PrefKeys::kFreeWheelTickets, tickets - 1);
    prefs.flush();
}

void FortuneWheelSceneManager::StartSpinWheelByMoney() {
    if (spinWheel->spinning) return;
    auto& prefs = engine().prefs();
    const int coins = prefs.getInt(PrefKeys::kCoins, 0);
    if (coins < kSpinPrice) {
        // Nothing is charged or marked on this path; the wheel stays still until the reward event
        // arrives.
        requestVideoSpin();
        return;
    }
    spiningByMoney = true;
    SoundManager::playContinueOnce(&SoundManager::acGastarDinero);
    spinWheel->StartWheel();
    prefs.setInt(PrefKeys::kCoins, coins - kSpinPrice);
    prefs.flush();
}

// The spin comes with the reward event.
void FortuneWheelSceneManager::requestVideoSpin() {
    // The controller is looked up at each request and may be absent, in which case the press only
    // logs a warning.
    PubliController* ads = PubliController::publiController.get();
    if (ads == nullptr) {
        engine().log().warning("FortuneWheelSceneManager: no mediation controller to show a video");
        return;
    }
    ads->mostrarIncentivado(kRewardedPlacement);
}

void FortuneWheelSceneManager::Back() {
    // Stopped before the scene change; destroyed() stops the loop again for exits that do not come
    // through here.
    SoundManager::stopContinue(&SoundManager::acRuletaLoop);
    SceneNavigator::instance->goBack();
}

void FortuneWheelSceneManager::goToCollections() {
    SoundManager::stopContinue(&SoundManager::acRuletaLoop);
    SceneNavigator::instance->goToScene("StickersCollection");
}

void FortuneWheelSceneManager::SpinWheelPorRecompensa(engine::Component* /*sender*/,
                                                      const IncentivadoEventArgs& /*args*/) {
    // Leaves coins, tickets and spiningByMoney alone, so a video spin has nothing to refund.
    spinWheel->StartWheel();
}

void FortuneWheelSceneManager::activarBotonRecomensa(engine::Component* /*sender*/,
                                                     const IncentivadoEventArgs& /*args*/) {
    activarBotonRecompensa = true;
}

void FortuneWheelSceneManager::interAbierto(engine::Component* /*sender*/, const InterstitialEventArgs& args) {
    engine().log().debug("bbb: Inter abierto: " + args.Red);
}

void FortuneWheelSceneManager::interCerrado(engine::Component* /*sender*/, const InterstitialEventArgs& args) {
    engine().log().debug("bbb: Inter cerrado: " + args.Red);
}

void FortuneWheelSceneManager::subscribeToAds() {
    // Without a controller the screen still works for tickets and coins. The lookup happens once,
    // on creation, so a controller that appears later is not subscribed to.
    PubliController* ads = PubliController::publiController.get();
    if (ads == nullptr) {
        engine().log().warning("FortuneWheelSceneManager: no mediation controller; no video spins");
        return;
    }
    // Each handler is registered under this component, the same key that unsubscribeFromAds()
    // passes to remove them.
    ads->OnIncentivadoCargado.add(*this, [this](engine::Component* sender, const IncentivadoEventArgs& args) {
        activarBotonRecomensa(sender, args);
    });
    ads->DarRecompensaIncentivado.add(*this, [this](engine::Component* sender, const IncentivadoEventArgs& args) {
        SpinWheelPorRecompensa(sender, args);
    });
    ads->OnInterstitialOpened.add(
        *this, [this](engine::Component* sender, const InterstitialEventArgs& args) { interAbierto(sender, args); });
    ads->OnInterstitialClosed.add(
        *this, [this](engine::Component* sender, const InterstitialEventArgs& args) { interCerrado(sender, args); });
}

void FortuneWheelSceneManager::unsubscribeFromAds() { PubliController::unsubscribe(*this); }
