#include "ads/mediation/PubliController.h"

#include <exception>

#include "consent/MyAnalytic.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PreferenceStore.h"
#include "progress/PrefKeys.h"

void PubliController::describe(engine::TypeBuilder<PubliController>& t) {
    t.entry("InterstitialOpened", &PubliController::InterstitialOpened)
        .entry("InterstitialCerrado", &PubliController::InterstitialCerrado)
        .entry("IncentivadoCargado", &PubliController::IncentivadoCargado)
        .entry("RecompensaIncentivado", &PubliController::RecompensaIncentivado);
}

void PubliController::created() {
    // A copy in a scene entered again leaves the first controller in charge.
    if (!publiController) publiController = this;
}

void PubliController::InterstitialOpened(const std::string& red) {
    MyAnalytic::EventShowInter();
    engine().log().debug("aaa PubliController-94: Interstitial Abierto: " + red);
    raiseGuarded(OnInterstitialOpened, red);
}

void PubliController::InterstitialCerrado(const std::string& red) { raiseGuarded(OnInterstitialClosed, red); }

void PubliController::IncentivadoCargado(const std::string& red) {
    engine().prefs().setInt(PrefKeys::kIncentivadoCargado, 1);
    engine().prefs().flush();
    engine().log().debug("aaa PubliController-98: Incentivado Cargado: " + red);
    IncentivadoEventArgs announced;
    announced.setRed(red);
    iea = announced;
    // Subscribers get their own copy: one of them may cause a further report that
    // replaces `iea` while the later subscribers are still to be called.
    OnIncentivadoCargado.raise(this, announced);
}

void PubliController::RecompensaIncentivado(const std::string& red) {
    IncentivadoEventArgs args;
    args.setRed(red);
    DarRecompensaIncentivado.raise(this, args);
    engine().log().debug("aaa PubliController-88: Dar recompensa: " + red);
}

void PubliController::raiseGuarded(AdEvent<InterstitialEventArgs>& event, const std::string& red) {
    InterstitialEventArgs args;
    args.setRed(red);
    try {
        event.raise(this, args);
    } catch (const std::exception&) {
        // Dropped by design: the report returns normally to the adapter.
    }
}
