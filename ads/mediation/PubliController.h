#pragma once

#include <string>

#include "ads/mediation/AdEvent.h"
#include "ads/mediation/IncentivadoEventArgs.h"
#include "ads/mediation/InterstitialEventArgs.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

// The ad-mediation controller: one instance for the whole run. Adapters report to it with
// their network key; game screens hear about ads only through its four events, whose
// sender is always the controller.
class PubliController : public engine::Behaviour {
public:
    static inline engine::Ref<PubliController> publiController;

    // A network holds a rewarded ad: a rewarded button may be offered.
    AdEvent<IncentivadoEventArgs> OnIncentivadoCargado;
    // The user has earned the reward of the rewarded ad just shown.
    AdEvent<IncentivadoEventArgs> DarRecompensaIncentivado;
    AdEvent<InterstitialEventArgs> OnInterstitialOpened;
    // The interstitial (or the page shown in its place) is gone: the game may resume.
    AdEvent<InterstitialEventArgs> OnInterstitialClosed;

    // The last announcement of a loaded rewarded ad, kept to announce it again later.
    IncentivadoEventArgs iea;

    // Reports of the adapters, each with the reporting network's key.
    void InterstitialOpened(const std::string& red);
    void InterstitialCerrado(const std::string& red);
    void IncentivadoCargado(const std::string& red);
    void RecompensaIncentivado(const std::string& red);

    static void describe(engine::TypeBuilder<PubliController>& t);

protected:
    void created() override;

private:
    // A failing subscriber must not break the adapter that reported the interstitial.
    void raiseGuarded(AdEvent<InterstitialEventArgs>& event, const std::string& red);
};
