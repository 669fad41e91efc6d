#pragma once

#include <memory>
#include <string>

#include "ads/mediation/TaControladorRedParent.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"

namespace sdk::admob {
class AdRequest;
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace sdk::admob

class PubliController;

// The AdMob network ("Admob"): banners, interstitials and rewarded videos through the
// AdMob SDK. The SDK raises its events on a thread of its own; every handler hands its
// work over to the main thread, in the order the SDK raised them, before it touches the
// adapter or reports to the mediation controller. Work for an adapter that no longer
// exists is dropped there with a log line.
//
// Its object has three placeholder children for the test hooks: 0 a banner, 1 an
// interstitial, 2 a rewarded video.
class TaAdmobController : public TaControladorRedParent {
public:
    static inline bool inicializado = false;
    static inline int ultimoIndiceBanner = 0;
    // The interstitial loading or loaded; replaced after every show attempt.
    static inline std::shared_ptr<sdk::admob::InterstitialAd> interstitial;

    engine::Ref<PubliController> iac;
    std::shared_ptr<sdk::admob::BannerView> bannerView;
    std::shared_ptr<sdk::admob::RewardedAd> rewardedAd;
    // Ad unit identifiers, from the build settings "admob.bannerId", "admob.interstitialId"
    // and "admob.rewardedId" when the object is created.
    std::string AdmobBanner, AdmobInter, AdmobIncentivado;
    // Carried for the record; nothing reads them.
    std::string AdmobAppID, AdmobNativo, AdmobAppID_test, AdmobBanner_test, AdmobInter_test, AdmobIncentivado_test,
        AdmobNativo_test;
    bool incentivadoListo = false;
    // Rewarded load failures so far: the first three are retried, for the adapter's life.
    int errorCont = 0;

    void inicializar(PubliController& controller) override;
    bool isIncentivadoListo(int indice) override;
    void mostrarBanner(int i) override;
    void mostrarIncentivado(int i) override;
    void mostrarInterstitial(int i) override;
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

    static void describe(engine::TypeBuilder<TaAdmobController>& t);

protected:
    void created() override;
    void started() override;

private:
    // The consent option: non-personalised ads unless the user accepted (or never answered).
    bool personalizados() const;
    sdk::admob::AdRequest peticion() const;
    void cargarInterstitial();
    engine::Routine reintentarIncentivados(double segundos);

    // SDK events, on the main thread.
    void bannerCargado();
    void bannerFallido();
    void interAbierto();
    void interCerrado();
    void incentivadoCargado();
    void incentivadoFallido(const std::string& mensaje);
    void recompensaGanada();
};
