/*
 * Connects the mediation controller to the Unity Ads SDK and its fixed placements. `inicializar`
 * starts the SDK, registers a listener and requests the first interstitial; the show methods then
 * only make requests. Outcomes arrive later, through UnityPubliListener or the banner's load
 * callback, so nothing here returns whether an ad was shown. The last banner index is shared
 * through the static `ultimoIndiceBanner`, which the listener reads when the SDK reports an error.
 * The test hooks leave the SDK out and switch placeholder children of the object on and off.
 */
#include "ads/networks/TaUnityAdsController.h"

#include <memory>
#include <utility>

#include "ads/mediation/PubliController.h"
#include "ads/networks/Placeholders.h"
#include "ads/networks/ServerPage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/sdk/Advertisement.h"

namespace {

using sdk::unityads::Advertisement;

constexpr const char* kUnityPolicyPage = "qorv/htmls/unity_gdpr.html";

}  // namespace

// Adds to what the parent describes. The quoted names are what callers outside C++ look members up
// by, so renaming a method here must leave its string alone.
void TaUnityAdsController::describe(engine::TypeBuilder<TaUnityAdsController>& t) {
    TaControladorRedParent::describe(t);
    t.field("appID", &TaUnityAdsController::appID)
        .field("modoTest", &TaUnityAdsController::modoTest)
        .entry("mostrarBanner", &TaUnityAdsController::mostrarBanner)
        .entry("ocultarBanner", &TaUnityAdsController::ocultarBanner)
        .entry("mostrarInterstitial", &TaUnityAdsController::mostrarInterstitial)
        .entry("cargarIncentivado", &TaUnityAdsController::cargarIncentivado)
        .entry("mostrarIncentivado", &TaUnityAdsController::mostrarIncentivado)
        .entry("mostrarBannerEditorTests", &TaUnityAdsController::mostrarBannerEditorTests)
        .entry("ocultarBannerEditorTests", &TaUnityAdsController::ocultarBannerEditorTests)
        .entry("mostrarInterstitialEditorTests", &TaUnityAdsController::mostrarInterstitialEditorTests)
        .entry("mostrarIncentivadoEditorTests", &TaUnityAdsController::mostrarIncentivadoEditorTests)
        .entry("cerrarInterEditorTests", &TaUnityAdsController::cerrarInterEditorTests)
        .entry("obtenerRecompensa", &TaUnityAdsController::obtenerRecompensa);
}

// The index is static and outlives the adapter objects; without this a new run in the same process
// would start with the previous run's banner index.
void TaUnityAdsController::resetClassState() { ultimoIndiceBanner = 0; }

// Has to run before `inicializar`, which hands `appID` and `modoTest` to the SDK as they stand at
// that moment.
void TaUnityAdsController::created() {
    red = kName;
    nombrePublico = "Unity Ads";
    const engine::BuildSettings& s = engine().settings();
    linkPoliticas = serverPage(s, kUnityPolicyPage);
    appID = s.text("unityads.gameId", appID);
    modoTest = s.flag("unityads.testMode", modoTest);
}

// Every copy survives scene changes, not only the first.
void TaUnityAdsController::started() {
    // The flag covers only the call below. It says nothing about the SDK, since `inicializar`
    // neither reads nor sets it.
    if (inicializado) return;
    engine().keepAcrossScenes(gameObject());
    inicializado = true;
}

// Adapter operations ------------------------------------------------------------------------

void TaUnityAdsController::inicializar(PubliController& controller) {
    iac = &controller;
    Advertisement::Initialize(appID, modoTest);
    // The adapter keeps no pointer to the listener, so it cannot take it back later; the listener
    // goes quiet by itself once the adapter is gone. A second call of this method would add a
    // further listener.
    Advertisement::AddListener(std::make_shared<UnityPubliListener>(*this));
    // Requested up front so that the first `mostrarInterstitial` can find a video ready. The
    // rewarded video is not requested here: `cargarIncentivado` has to be called for it.
    Advertisement::Load(kVideo);
}

// There is one rewarded placement for the whole network, so the index is ignored and every index
// gets the same answer.
bool TaUnityAdsController::isIncentivadoListo(int) { return Advertisement::IsReady(kIncentivado); }

void TaUnityAdsController::cargarIncentivado() { Advertisement::Load(kIncentivado); }

void TaUnityAdsController::mostrarBanner(int indice) {
    engine().log().debug("aaa: TaUnityAdsController 40-> Cargando Banner Unity");
    // Stored before the load begins, so an SDK error that arrives meanwhile moves on from this
    // request: after `mostrarBanner(2)` the listener calls `cargarSiguienteBanner(2)`.
    ultimoIndiceBanner = indice;
    Advertisement::Banner::SetPosition(sdk::unityads::BannerPosition::BOTTOM_CENTER);
    // The SDK answers at a later frame: by then the adapter may be gone.
    const engine::Ref<TaUnityAdsController> self = this;
    sdk::unityads::BannerLoadOptions options;
    options.loadCallback = [self] {
        if (!self) return;
        self->engine().log().debug("aaa: Banner UnityAds-> bannerCargado event received");
        // A load that ends after the user moved on to a scene without banners stays hidden:
        // nothing would hide it before the next scene.
        PubliController* controller = PubliController::publiController.get();
        // Only a controller that answers no keeps the banner hidden; with no controller at all the
        // banner is shown.
        if (controller != nullptr && !controller->checkBanner()) {
            Advertisement::Banner::Hide(false);
            return;
        }
        Advertisement::Banner::Show(kBanner);
    };
    // Only a general SDK error moves the banner waterfall on (the listener's).
    options.errorCallback = [self](const std::string& message) {
        if (self) self->engine().log().debug("aaa: Banner UnityAds-> bannerError event received: " + message);
    };
    Advertisement::Banner::Load(kBanner, options);
}

void TaUnityAdsController::ocultarBanner() { Advertisement::Banner::Hide(false); }

void TaUnityAdsController::mostrarInterstitial(int indice) {
    engine().log().debug("aaa:  UnityAds MostrarInterstitial");
    PubliController* c = controller();
    // Without a controller even a ready video stays unshown: there is nobody to report the opening
    // to or to pick the next network.
    if (c == nullptr) return;
    if (!Advertisement::IsReady(kVideo)) {
        // Hands the same index on to the next network and leaves before the opening is announced,
        // so a video that was not ready is not counted as opened.
        c->cargarSiguienteInter(indice);
        return;
    }
    // The SDK reports the start again through the listener: subscribers hear the opening twice.
    c->InterstitialOpened(kName);
    Advertisement::Show(kVideo);
    // Requests the next video as soon as this one is shown. Apart from `inicializar` this is the
    // only place that loads interstitials, so without it later calls would have no fresh request
    // behind them.
    Advertisement::Load(kVideo);
}

// The controller learns of a completed view through the listener, not from here. No new video is
// requested after the show, so the caller must use `cargarIncentivado` again before the next one.
void TaUnityAdsController::mostrarIncentivado(int) {
    if (Advertisement::IsReady(kIncentivado)) {
        Advertisement::Show(kIncentivado);
        return;
    }
    engine().log().debug(
        "aaa: Unity Incentivado => Rewarded video is not ready at the moment! Please try again later!");
}

// Test hooks ----------------------------------------------------------------------------------

void TaUnityAdsController::mostrarBannerEditorTests() { placeholders::show(gameObject(), placeholders::kBanner, true); }

void TaUnityAdsController::ocultarBannerEditorTests() {
    placeholders::show(gameObject(), placeholders::kBanner, false);
}

void TaUnityAdsController::mostrarInterstitialEditorTests() {
    placeholders::show(gameObject(), placeholders::kInterstitial, true);
}

void TaUnityAdsController::mostrarIncentivadoEditorTests() {
    placeholders::show(gameObject(), placeholders::kRewarded, true);
}

// Hides both full-screen placeholders, so one close control serves whichever of them is open.
void TaUnityAdsController::cerrarInterEditorTests() {
    placeholders::show(gameObject(), placeholders::kInterstitial, false);
    placeholders::show(gameObject(), placeholders::kRewarded, false);
}

// Grants the reward with the same key and call as the listener does for a finished video. The
// placeholders close even when there is no controller.
void TaUnityAdsController::obtenerRecompensa() {
    if (PubliController* c = controller()) c->RecompensaIncentivado(kName);
    cerrarInterEditorTests();
}
