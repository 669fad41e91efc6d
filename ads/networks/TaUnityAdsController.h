#pragma once

#include <string>

#include "ads/mediation/TaControladorRedParent.h"
#include "ads/networks/UnityPubliListener.h"
#include "platform/engine/core/Ref.h"

class PubliController;

// The Unity Ads network ("Unity"): three fixed placements of the Unity Ads SDK, "banner",
// "video" for interstitials and "rewardedVideo". Outcomes reach the mediation controller
// through a listener the SDK calls on the game thread. It never announces a rewarded
// video as ready and never hands a rewarded request on to the next network.
//
// Its object has three placeholder children for the test hooks: 0 a banner, 1 an
// interstitial, 2 a rewarded video.
class TaUnityAdsController : public TaControladorRedParent {
public:
    using UnityPubliListener = ::UnityPubliListener;

    // The network's name in the mediation's reports.
    static constexpr const char* kName = "Unity";
    static constexpr const char* kBanner = "banner";
    static constexpr const char* kVideo = "video";
    static constexpr const char* kIncentivado = "rewardedVideo";

    static inline int ultimoIndiceBanner = 0;

    engine::Ref<PubliController> iac;
    // The app's game identifier and the SDK's test mode, from the build settings
    // "unityads.gameId" and "unityads.testMode" when the object is created.
    std::string appID;
    bool modoTest = false;
    bool inicializado = false;

    void inicializar(PubliController& controller) override;
    bool isIncentivadoListo(int indice) override;
    void mostrarBanner(int indice) override;
    void mostrarIncentivado(int indice) override;
    void mostrarInterstitial(int indice) override;
    void ocultarBanner() override;
    void cargarIncentivado() override;

    // Test hooks, for controls placed in scene data.
    void mostrarBannerEditorTests();
    void ocultarBannerEditorTests();
    void mostrarInterstitialEditorTests();
    void mostrarIncentivadoEditorTests();
    void cerrarInterEditorTests();
    void obtenerRecompensa();

    // Back to a fresh process (a new run, tests).
    static void resetClassState();

    static void describe(engine::TypeBuilder<TaUnityAdsController>& t);

protected:
    void created() override;
    void started() override;
};
