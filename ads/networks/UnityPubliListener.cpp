#include "ads/networks/UnityPubliListener.h"

#include <exception>
#include <functional>

#include "ads/mediation/PubliController.h"
#include "ads/networks/TaUnityAdsController.h"
#include "platform/engine/core/Engine.h"

namespace {

constexpr const char* kRed = "Unity";

// Runs `work` on the live controller. The SDK's callbacks run outside every frame, where
// nothing would catch a failure of the report (a subscriber's): it is logged here.
void conControlador(const std::function<void(PubliController&, engine::Log&)>& work) {
    PubliController* controller = PubliController::publiController.get();
    if (controller == nullptr) return;
    engine::Log& log = controller->engine().log();
    try {
        work(*controller, log);
    } catch (const std::exception& e) {
        log.error(std::string("aaa UnityPubliListener: ") + e.what());
    }
}

}  // namespace

void UnityPubliListener::OnUnityAdsReady(const std::string& placementId) {
    conControlador([&](PubliController&, engine::Log& log) {
        log.debug("aaa: Inter UnityAds-> OnUnityAdsReady event received: " + placementId);
    });
}

void UnityPubliListener::OnUnityAdsDidError(const std::string& message) {
    conControlador([&](PubliController& c, engine::Log& log) {
        log.debug("aaa: Inter UnityAds-> OnUnityAdsDidError event received: " + message);
        // Whatever the error concerned: only a banner waterfall can move on from here.
        c.cargarSiguienteBanner(TaUnityAdsController::ultimoIndiceBanner);
    });
}

void UnityPubliListener::OnUnityAdsDidStart(const std::string& placementId) {
    conControlador([&](PubliController& c, engine::Log& log) {
        log.debug("aaa: Inter UnityAds-> OnUnityAdsDidStart event received: " + placementId);
        c.InterstitialOpened(kRed);
    });
}

void UnityPubliListener::OnUnityAdsDidFinish(const std::string& placementId, sdk::unityads::ShowResult showResult) {
    conControlador([&](PubliController& c, engine::Log& log) {
        if (placementId == TaUnityAdsController::kVideo) {
            c.InterstitialCerrado(kRed);
            log.debug("aaa: Inter UnityAds-> OnUnityAdsDidFinish event received: " + placementId);
            return;
        }
        if (placementId != TaUnityAdsController::kIncentivado) return;
        switch (showResult) {
            case sdk::unityads::ShowResult::Finished:
                c.RecompensaIncentivado(kRed);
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
