/*
 * Keeps the sample coin counter in step with the preference store and with the ad events.
 * started() loads the count and subscribes to the controller's four events; a loaded rewarded ad
 * shows the button, and an earned reward hides it and adds a coin. The count is saved at each
 * coin, so it survives a restart. destroyed() ends the subscriptions again.
 */
#include "ads/mediation/CoinsController.h"

#include "ads/mediation/IncentivadoEventArgs.h"
#include "ads/mediation/InterstitialEventArgs.h"
#include "ads/mediation/PubliController.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Text.h"
#include "progress/PrefKeys.h"

void CoinsController::describe(engine::TypeBuilder<CoinsController>& t) {
    t.field("coins", &CoinsController::coins)
        .field("botonRecompensa", &CoinsController::botonRecompensa)
        .entry("sumarMoneda", &CoinsController::sumarMoneda);
}

// The controller has to exist by now, because the lookup is made just once. Without it the count
// is still shown and sumarMoneda() still works, but no ad event arrives.
void CoinsController::started() {
    coins = engine().prefs().getInt(PrefKeys::kSampleCoins, 0);
    showCount();
    engine().log().debug("aaa Coinscontroller-16: Agregando callbacks a PubliController... ");
    PubliController* ads = PubliController::publiController.get();
    if (ads == nullptr) {
        engine().log().error("CoinsController: there is no PubliController to listen to");
        return;
    }
    using engine::Component;
    ads->OnIncentivadoCargado.add(*this,
                                  [this](Component* s, const IncentivadoEventArgs& a) { activarBotonRecomensa(s, a); });
    ads->DarRecompensaIncentivado.add(
        *this, [this](Component* s, const IncentivadoEventArgs& a) { sumarMonedasPorRecompensa(s, a); });
    ads->OnInterstitialOpened.add(*this, [this](Component* s, const InterstitialEventArgs& a) { interAbierto(s, a); });
    ads->OnInterstitialClosed.add(*this, [this](Component* s, const InterstitialEventArgs& a) { interCerrado(s, a); });
}

// Takes one registration off each of the four events, which matches the single add() per event in
// started().
void CoinsController::destroyed() { PubliController::unsubscribe(*this); }

void CoinsController::activarBotonRecomensa(engine::Component* /*sender*/, const IncentivadoEventArgs& args) {
    engine().log().debug("aaa Coinscontroller-24: activarBotonRecompensa(): " + args.Red);
    if (botonRecompensa) botonRecompensa->setActive(true);
    // Appended to the text already there, so "Admob" adds "Admob Lista! " to the button's label.
    setButtonLabel(args.Red + " Lista! ", true);
}

void CoinsController::sumarMonedasPorRecompensa(engine::Component* /*sender*/, const IncentivadoEventArgs& args) {
    engine().log().debug("aaa Coinscontroller-33: sumarMonedasPorRecompensa(): " + args.Red);
    // Replaces the whole text, which also removes the "Lista! " parts appended since the last
    // reward.
    setButtonLabel(kRewardLabel, false);
    if (botonRecompensa) botonRecompensa->setActive(false);
    sumarMoneda();
}

void CoinsController::interAbierto(engine::Component* /*sender*/, const InterstitialEventArgs& args) {
    engine().log().debug("bbb: Inter abierto: " + args.Red);
}

void CoinsController::interCerrado(engine::Component* /*sender*/, const InterstitialEventArgs& args) {
    engine().log().debug("bbb: Inter cerrado: " + args.Red);
}

// Reached from an earned reward and, as a registered entry, by name. The new count is stored and
// flushed before it is shown.
void CoinsController::sumarMoneda() {
    ++coins;
    engine().prefs().setInt(PrefKeys::kSampleCoins, coins);
    engine().prefs().flush();
    showCount();
}

// The label is optional; the count goes on without one.
void CoinsController::showCount() {
    if (auto* label = gameObject().getComponent<engine::Text>()) label->text = "Coins: " + std::to_string(coins);
}

// Sets or extends the first label found at or below the button. Without a button or a label it
// does nothing, so callers need no check of their own.
void CoinsController::setButtonLabel(const std::string& text, bool append) {
    if (!botonRecompensa) return;
    auto* label = botonRecompensa->getComponentInChildren<engine::Text>(true);
    if (label == nullptr) return;
    label->text = append ? label->text + text : text;
}
