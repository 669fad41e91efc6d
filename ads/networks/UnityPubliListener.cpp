/*
 * Translates the SDK's events into calls on the mediation controller. Each handler packs its work
 * into a lambda and gives it to `report`, which looks up the adapter and its controller anew for
 * that event and drops the event if either is missing. Errors move the banner waterfall on, while
 * finished ads close an interstitial or grant a reward, depending on the placement.
 */
#include "ads/networks/UnityPubliListener.h"

#include "ads/mediation/PubliController.h"
#include "ads/networks/TaUnityAdsController.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/HookGuard.h"

UnityPubliListener::UnityPubliListener(TaUnityAdsController& adapter) : adapter_(&adapter) {}

// The handlers' lambdas capture their arguments by reference, so `work` must run before this
// returns; queuing it for a later frame would leave those references dangling.
void UnityPubliListener::report(const std::function<void(PubliController&)>& work) const {
    TaUnityAdsController* adapter = adapter_.get();
    PubliController* controller = adapter != nullptr ? adapter->controller() : nullptr;
    if (controller == nullptr) return;
    engine::guardHook(
        adapter->engine(), [] { return "aaa UnityPubliListener"; }, [&] { work(*controller); });
}

void UnityPubliListener::OnUnityAdsReady(const std::string& placementId) {
    report([&](PubliController& c) {
        c.engine().log().debug("aaa: Inter UnityAds-> OnUnityAdsReady event received: " + placementId);
    });
}

// The error carries no placement, so the index comes from the last `mostrarBanner`, or is 0 if no
// banner has been asked for since the reset.
void UnityPubliListener::OnUnityAdsDidError(const std::string& message) {
    report([&](PubliController& c) {
        engine::Log& log = c.engine().log();
        log.debug("aaa: Inter UnityAds-> OnUnityAdsDidError event received: " + message);
        // Whatever the error concerned: only a banner waterfall can move on from here.
        c.cargarSiguienteBanner(TaUnityAdsController::ultimoIndiceBanner);
    });
}

void UnityPubliListener::OnUnityAdsDidStart(const std::string& placementId) {
    report([&](PubliController& c) {
        engine::Log& log = c.engine().log();
        log.debug("aaa: Inter UnityAds-> OnUnityAdsDidStart event received: " + placementId);
        c.InterstitialOpened(TaUnityAdsController::kName);
    });
}

void UnityPubliListener::OnUnityAdsDidFinish(const std::string& placementId, sdk::unityads::ShowResult showResult) {
    report([&](PubliController& c) {
        engine::Log& log = c.engine().log();
        // The result is not looked at for an interstitial: skipped or failed, it still counts as
        // closed.
        if (placementId == TaUnityAdsController::kVideo) {
            c.InterstitialCerrado(TaUnityAdsController::kName);
            log.debug("aaa: Inter UnityAds-> OnUnityAdsDidFinish event received: " + placementId);
            return;
        }
        // Past this point only the rewarded video is left; the end of any other placement is
        // ignored.
        if (placementId != TaUnityAdsController::kIncentivado) return;
        switch (showResult) {
            case sdk::unityads::ShowResult::Finished:
                // Only a video watched to its end pays. The two other results are logged and the
                // controller hears nothing of them.
                c.RecompensaIncentivado(TaUnityAdsController::kName);
                break;
            case sdk::unityads::ShowResult::Skipped:
                log.warning("aaa: Unity Incentivado => Skipped by user.");
                break;
            case sdk::unityads::ShowResult::Failed:
                log.warning("aaa: Unity Incentivado => The ad did not finish due to an error.");
                break;
        }
    });
}
