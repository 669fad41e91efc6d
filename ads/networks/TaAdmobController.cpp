/*
 * Runs AdMob banners, interstitials and rewarded videos for the mediation controller. Initialising
 * the SDK leads to the first interstitial load, while banners and rewarded videos are loaded on
 * request. Each SDK handler captures a poster and sends a small piece of work to the main thread,
 * where the adapter changes its state and reports under its network key. When an ad cannot be
 * shown or a banner fails to load, the controller is asked to try the next network for that
 * placement. The interstitial, the last banner number and the started flag are shared by all
 * instances; the banner view and the rewarded ad belong to one adapter.
 */
#include "ads/networks/TaAdmobController.h"

#include <exception>
#include <utility>

#include "ads/mediation/ControladorIncentivado.h"
#include "ads/mediation/PubliController.h"
#include "ads/networks/Placeholders.h"
#include "ads/networks/ServerPage.h"
#include "consent/TaGDPRPopup.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/MainThreadPoster.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/sdk/AdRequest.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/MobileAds.h"
#include "platform/sdk/RewardedAd.h"
#include "progress/PrefKeys.h"

namespace {

using sdk::admob::AdErrorEventArgs;

constexpr const char* kAdmobName = "Admob";
constexpr const char* kAdmobPolicyPage = "qorv/htmls/admob_gdpr.html";
constexpr int kReintentos = 3;
// The wait grows with the failure count: 5, 10, then 15 seconds.
constexpr double kSegundosPorFallo = 5.0;

// Handler names, as the SDK's events know them.
constexpr const char* kListo = "HandleRewardedAdLoaded";
// This name and the one above serve both to add and to remove a handler, so both calls must use
// the same constant.
constexpr const char* kRecompensa = "HandleUserEarnedReward";

// The number is plain text in the log. The calls below pass rising numbers, so the last one logged
// shows how far a load got.
std::string incentivadoLinea(int n) { return "aaa TaAdmobController-" + std::to_string(n) + ": cargarIncentivado(); "; }

// An SDK event that the adapter only logs, once it is on the main thread.
std::function<void(TaAdmobController&)> logged(std::string texto) {
    // The text is moved into the returned function because that runs later, when the SDK handler
    // and its arguments are gone.
    return [texto = std::move(texto)](TaAdmobController& a) { a.engine().log().debug(texto); };
}

}  // namespace

// The strings are the names under which the registry knows the members, so renaming a member in
// C++ does not rename it there. The identity fields come first, through the base.
void TaAdmobController::describe(engine::TypeBuilder<TaAdmobController>& t) {
    TaControladorRedParent::describe(t);
    t.field("AdmobBanner", &TaAdmobController::AdmobBanner)
        .field("AdmobInter", &TaAdmobController::AdmobInter)
        .field("AdmobIncentivado", &TaAdmobController::AdmobIncentivado)
        .field("AdmobAppID", &TaAdmobController::AdmobAppID)
        .field("AdmobNativo", &TaAdmobController::AdmobNativo)
        .field("AdmobAppID_test", &TaAdmobController::AdmobAppID_test)
        .field("AdmobBanner_test", &TaAdmobController::AdmobBanner_test)
        .field("AdmobInter_test", &TaAdmobController::AdmobInter_test)
        .field("AdmobIncentivado_test", &TaAdmobController::AdmobIncentivado_test)
        .field("AdmobNativo_test", &TaAdmobController::AdmobNativo_test)
        .field("incentivadoListo", &TaAdmobController::incentivadoListo)
        .field("errorCont", &TaAdmobController::errorCont)
        .entry("mostrarBanner", &TaAdmobController::mostrarBanner)
        .entry("ocultarBanner", &TaAdmobController::ocultarBanner)
        .entry("mostrarInterstitial", &TaAdmobController::mostrarInterstitial)
        .entry("cargarIncentivado", &TaAdmobController::cargarIncentivado)
        .entry("mostrarIncentivado", &TaAdmobController::mostrarIncentivado)
        .entry("mostrarBannerEditorTests", &TaAdmobController::mostrarBannerEditorTests)
        .entry("ocultarBannerEditorTests", &TaAdmobController::ocultarBannerEditorTests)
        .entry("mostrarInterstitialEditorTests", &TaAdmobController::mostrarInterstitialEditorTests)
        .entry("mostrarIncentivadoEditorTests", &TaAdmobController::mostrarIncentivadoEditorTests)
        .entry("cerrarInterEditorTests", &TaAdmobController::cerrarInterEditorTests)
        .entry("obtenerRecompensa", &TaAdmobController::obtenerRecompensa);
}

// Statics outlive any adapter object, so a new run in the same process would otherwise start with
// the old flag and the old interstitial. Per-object state, such as the rewarded ad and the failure
// count, is not touched.
void TaAdmobController::resetClassState() {
    inicializado = false;
    ultimoIndiceBanner = 0;
    interstitial.reset();
}

// Fills in the identity and the ad unit identifiers. Each load reads its identifier field at that
// moment, so a later change to a field affects only ads made afterwards.
void TaAdmobController::created() {
    red = kAdmobName;
    nombrePublico = "Google Admob";
    const engine::BuildSettings& s = engine().settings();
    linkPoliticas = serverPage(s, kAdmobPolicyPage);
    AdmobBanner = s.text("admob.bannerId", AdmobBanner);
    AdmobInter = s.text("admob.interstitialId", AdmobInter);
    AdmobIncentivado = s.text("admob.rewardedId", AdmobIncentivado);
}

void TaAdmobController::started() {
    // The flag is shared by all instances: the first adapter to start is kept across scenes, and a
    // later one leaves here without being kept.
    if (inicializado) return;
    engine().keepAcrossScenes(gameObject());
    inicializado = true;
}

// Consent ---------------------------------------------------------------------------------

bool TaAdmobController::personalizados() const {
    const auto& prefs = engine().prefs();
    // Undecided in a country that asks is no consent: until the answer, nothing personal.
    if (!prefs.hasKey(PrefKeys::kGdprAceptado)) return !TaGDPRPopup::isEurope();
    // Only a stored 1 counts as acceptance; any other number gives non-personalised ads. The
    // default plays no part, as the key is known to exist here.
    return prefs.getInt(PrefKeys::kGdprAceptado, 1) == 1;
}

// Built anew for each load, so a changed consent answer applies from the next ad requested, not to
// one already loaded. The extra "npa" set to "1" is how AdMob is asked for non-personalised ads.
sdk::admob::AdRequest TaAdmobController::peticion() const {
    sdk::admob::AdRequest::Builder builder;
    if (!personalizados()) builder.AddExtra("npa", "1");
    return builder.Build();
}

// Adapter operations ------------------------------------------------------------------------

void TaAdmobController::inicializar(PubliController& controller) {
    iac = &controller;
    // The poster is copied into the callback, which can run after this method has returned.
    const engine::MainThreadPoster e(*this);
    // The first interstitial waits for the SDK to report that it has initialised; until then there
    // is none to show, and a request for one goes on to the next network.
    sdk::admob::MobileAds::Initialize(
        [e](const sdk::admob::InitializationStatus&) { e.post([](TaAdmobController& a) { a.cargarInterstitial(); }); });
}

// The placement number is ignored because one rewarded ad serves all rewarded placements of this
// adapter.
bool TaAdmobController::isIncentivadoListo(int) { return incentivadoListo; }

void TaAdmobController::mostrarBanner(int i) {
    engine().log().debug("auxConBanner mostrarBanner " + std::to_string(i));
    // A load failure arrives later and carries no placement number, so the number is kept for
    // bannerFallido to pass on.
    ultimoIndiceBanner = i;
    // An earlier view stays: the controller hides every banner before a scene asks for one.
    bannerView = std::make_shared<sdk::admob::BannerView>(AdmobBanner, sdk::admob::AdSize::Banner,
                                                          sdk::admob::AdPosition::Bottom);
    const engine::MainThreadPoster e(*this);
    bannerView->OnAdLoaded.add("HandleOnAdLoadedBanner",
                               [e] { e.post([](TaAdmobController& a) { a.bannerCargado(); }); });
    bannerView->OnAdFailedToLoad.add("HandleOnAdFailedToLoadBanner", [e](const AdErrorEventArgs&) {
        e.post([](TaAdmobController& a) { a.bannerFallido(); });
    });
    bannerView->OnAdOpening.add("HandleOnAdOpenedBanner",
                                [e] { e.post(logged("aaa: Banner Admob-> HandleOnAdOpenedBanner event received")); });
    bannerView->OnAdClosed.add("HandleOnAdClosedBanner",
                               [e] { e.post(logged("aaa: Banner Admob-> HandleOnAdClosedBanner event received")); });
    bannerView->OnAdLeavingApplication.add("HandleOnAdLeavingApplicationBanner", [e] {
        e.post(logged("aaa: Banner Admob-> HandleOnAdLeavingApplicationBanner event received"));
    });
    // The request goes out after the handlers are attached, so its outcome finds them in place.
    bannerView->LoadAd(peticion());
}

void TaAdmobController::ocultarBanner() {
    // There is no view until the first mostrarBanner. The pointer is kept after Destroy, so hiding
    // twice reaches the same view again.
    if (!bannerView) return;
    try {
        bannerView->Destroy();
    } catch (const std::exception&) {
        // The view is gone from the screen or never made it there; nothing to undo.
    }
}

// Makes one interstitial for whatever placement asks next. Assigning the new ad gives up this
// class's hold on the earlier one.
void TaAdmobController::cargarInterstitial() {
    interstitial = std::make_shared<sdk::admob::InterstitialAd>(AdmobInter);
    interstitial->LoadAd(peticion());
    const engine::MainThreadPoster e(*this);
    interstitial->OnAdLoaded.add("HandleAdLoaded",
                                 [e] { e.post(logged("aaa: Inter Admob-> HandleAdLoaded event received")); });
    // A failed load is only logged. The next try comes with the next mostrarInterstitial, which
    // finds nothing loaded, passes the placement on and loads again.
    interstitial->OnAdFailedToLoad.add("HandleFailedToReceiveAd", [e](const AdErrorEventArgs& args) {
        e.post(logged("aaa: Inter Admob-> HandleFailedToReceiveAd event received with message: " + args.Message));
    });
    // Opening and closing are the two interstitial events that reach the controller; the others
    // end in the log.
    interstitial->OnAdOpening.add("HandleAdOpened", [e] { e.post([](TaAdmobController& a) { a.interAbierto(); }); });
    interstitial->OnAdClosed.add("HandleAdClosed", [e] { e.post([](TaAdmobController& a) { a.interCerrado(); }); });
    interstitial->OnAdLeavingApplication.add("HandleAdLeavingApplication", [e] {
        e.post(logged("aaa: Inter Admob-> HandleAdLeavingApplication event received"));
    });
}

void TaAdmobController::mostrarInterstitial(int i) {
    engine::Log& log = engine().log();
    log.debug("aaa TaAdmobController-122: Lanzando inter Admob");
    // The pointer is null before the first load and after resetClassState, so it is tested before
    // the SDK is asked.
    if (interstitial && interstitial->IsLoaded()) {
        log.debug("aaa TaAdmobController-122: Mostrando inter Admob");
        interstitial->Show();
    } else {
        log.debug("aaa TaAdmobController-122:  Inter Admob no cargado cargando siguiente...");
        // The placement number goes back with the request so that the controller continues the
        // waterfall of that same placement.
        if (PubliController* c = controller()) c->cargarSiguienteInter(i);
    }
    // The ad on screen keeps its own handlers and still reports opening and closing.
    cargarInterstitial();
}

// Replaces the rewarded ad with a new one and requests its content. The result comes back through
// incentivadoCargado or incentivadoFallido, so the method returns before anything is ready.
void TaAdmobController::cargarIncentivado() {
    engine::Log& log = engine().log();
    log.debug(incentivadoLinea(218));
    // Lowered first, because the ad about to be made has no content until its loaded event
    // arrives.
    incentivadoListo = false;
    log.debug(incentivadoLinea(219));
    rewardedAd = std::make_shared<sdk::admob::RewardedAd>(AdmobIncentivado);
    log.debug(incentivadoLinea(220));
    try {
        rewardedAd->OnAdLoaded.remove(kListo);
        log.debug(incentivadoLinea(221));
        rewardedAd->OnUserEarnedReward.remove(kRecompensa);
        log.debug(incentivadoLinea(222));
    } catch (const std::exception& ex) {
        log.debug(std::string("aaa TaAdmobController-223: ") + ex.what());
    }
    const engine::MainThreadPoster e(*this);
    rewardedAd->OnAdLoaded.add(kListo, [e] { e.post([](TaAdmobController& a) { a.incentivadoCargado(); }); });
    log.debug(incentivadoLinea(224));
    rewardedAd->OnAdFailedToLoad.add("HandleRewardedAdFailedToLoad", [e](const AdErrorEventArgs& args) {
        // The message is copied into the posted work, since the event arguments are only a
        // reference and the work runs later.
        e.post([m = args.Message](TaAdmobController& a) { a.incentivadoFallido(m); });
    });
    log.debug(incentivadoLinea(225));
    rewardedAd->OnAdOpening.add("HandleRewardedAdOpening",
                                [e] { e.post(logged("HandleRewardedAdOpening event received")); });
    log.debug(incentivadoLinea(226));
    rewardedAd->OnAdFailedToShow.add("HandleRewardedAdFailedToShow", [e](const AdErrorEventArgs& args) {
        e.post(logged("HandleRewardedAdFailedToShow event received with message: " + args.Message));
    });
    log.debug(incentivadoLinea(227));
    rewardedAd->OnUserEarnedReward.add(
        kRecompensa, [e](const sdk::admob::Reward&) { e.post([](TaAdmobController& a) { a.recompensaGanada(); }); });
    log.debug(incentivadoLinea(228));
    rewardedAd->OnAdClosed.add("HandleRewardedAdClosed",
                               [e] { e.post(logged("HandleRewardedAdClosed event received")); });
    log.debug(incentivadoLinea(229));
    // This value only selects the number in the log line; the request works out the consent for
    // itself in peticion.
    const bool personal = personalizados();
    const sdk::admob::AdRequest request = peticion();
    log.debug(incentivadoLinea(personal ? 230 : 231));
    rewardedAd->LoadAd(request);
    log.debug(incentivadoLinea(232));
}

// Shows the loaded video or sends the placement on to the next network. The decision rests on the
// SDK's own IsLoaded, not on the flag, which is lowered in both cases.
void TaAdmobController::mostrarIncentivado(int i) {
    incentivadoListo = false;
    if (rewardedAd && rewardedAd->IsLoaded()) {
        engine().log().debug("aaa Incentivado de Admob está listo => Mostrando");
        // No new video is requested here after a show; the next load needs a call to
        // cargarIncentivado.
        rewardedAd->Show();
        return;
    }
    engine().log().debug("aaa Incentivado de Admob NO está listo");
    // Requesting a new video before passing the placement on gives this network a chance to be
    // ready for a later request.
    cargarIncentivado();
    if (PubliController* c = controller()) c->cargarSiguienteIncentivado(i);
}

// SDK events, handed over to the main thread ----------------------------------------------

void TaAdmobController::bannerCargado() {
    engine().log().debug("aaa: Banner Admob-> HandleOnAdLoadedBanner event received");
}

void TaAdmobController::bannerFallido() {
    engine().log().debug("aaa: Banner Admob-> HandleOnAdFailedToLoadBanner event received");
    // The controller gets the number saved by mostrarBanner and moves on in that placement's
    // waterfall.
    if (PubliController* c = controller()) c->cargarSiguienteBanner(ultimoIndiceBanner);
}

void TaAdmobController::interAbierto() {
    engine().log().debug("aaa: Inter Admob-> HandleAdOpened event received");
    if (PubliController* c = controller()) c->InterstitialOpened(kAdmobName);
}

void TaAdmobController::interCerrado() {
    engine().log().debug("aaa: Inter Admob-> HandleAdClosed event received");
    if (PubliController* c = controller()) c->InterstitialCerrado(kAdmobName);
}

void TaAdmobController::incentivadoCargado() {
    engine().log().debug("aaa TaAdmobController-65 Incentivado Listo");
    // Raised before the report, so code that runs inside the report already sees the video as
    // ready.
    incentivadoListo = true;
    if (PubliController* c = controller()) c->IncentivadoCargado(kAdmobName);
}

// The reward is reported when the SDK says it was earned, not when the video closes. A video
// closed without that event is only logged and brings no reward.
void TaAdmobController::recompensaGanada() {
    incentivadoListo = false;
    if (PubliController* c = controller()) c->RecompensaIncentivado(kAdmobName);
}

void TaAdmobController::incentivadoFallido(const std::string& mensaje) {
    engine::Log& log = engine().log();
    log.debug("HandleRewardedAdFailedToLoad event received with message: " + mensaje);
    // With three retries allowed, failures one to three start waits of 5, 10 and 15 seconds; the
    // fourth makes the count 4 and stops here. A successful load does not lower the count.
    ++errorCont;
    if (errorCont > kReintentos) return;
    log.debug("HandleRewardedAdFailedToLoad");
    startRoutine(reintentarIncentivados(errorCont * kSegundosPorFallo));
}

// The wait runs on the engine's wall clock, which frames move and tests and scripts can set.
engine::Routine TaAdmobController::reintentarIncentivados(double segundos) {
    // The end time is fixed once, at the start, and then compared with the clock, so the number
    // and length of frames do not change the wait.
    const double hasta = engine().clock().nowSeconds() + segundos;
    auto llegado = [this, hasta] { return engine().clock().nowSeconds() >= hasta; };
    co_await engine::waitUntil(llegado);
    // The reload goes through the rewarded controller instead of calling this adapter's
    // cargarIncentivado directly.
    ControladorIncentivado::recargarIncentivados();
}

// Test hooks ----------------------------------------------------------------------------------

void TaAdmobController::mostrarBannerEditorTests() { placeholders::show(gameObject(), placeholders::kBanner, true); }

// Like the other placeholder hooks, this only switches a child object; no SDK ad is created, shown
// or destroyed.
void TaAdmobController::ocultarBannerEditorTests() { placeholders::show(gameObject(), placeholders::kBanner, false); }

void TaAdmobController::mostrarInterstitialEditorTests() {
    placeholders::show(gameObject(), placeholders::kInterstitial, true);
}

void TaAdmobController::mostrarIncentivadoEditorTests() {
    placeholders::show(gameObject(), placeholders::kRewarded, true);
}

void TaAdmobController::cerrarInterEditorTests() {
    placeholders::show(gameObject(), placeholders::kInterstitial, false);
    placeholders::show(gameObject(), placeholders::kRewarded, false);
}

// Sends the same report as an earned reward, without a video and without changing
// incentivadoListo.
void TaAdmobController::obtenerRecompensa() {
    if (PubliController* c = controller()) c->RecompensaIncentivado(kAdmobName);
}
