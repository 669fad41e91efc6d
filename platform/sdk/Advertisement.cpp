/*
 * Answers the Unity Ads calls from one shared sandbox: SDK requests are logged first, and their
 * outcomes are posted to run later, through the listeners or, for banner loads, the caller's
 * callbacks. A full-screen ad goes from Load to ready, then through Show to a start and a finish.
 * Show uses up the readiness, so the next showing needs another load to fill. Banners stay apart
 * from this: they keep one loaded placement and one screen id.
 */
#include "Advertisement.h"

#include <algorithm>

#include "TestAdScreen.h"
#include "UnityAdsSandbox.h"

namespace sdk::unityads {

namespace {
UnityAdsSandbox& sandbox() { return UnityAdsSandbox::instance(); }

void tellError(const std::string& message) {
    // The message is captured by value because the posted work runs after the caller's string may
    // be gone.
    sandbox().post(sandbox().now(), [message] {
        sandbox().tellListeners([&](IUnityAdsListener& l) { l.OnUnityAdsDidError(message); });
    });
}

ShowResult resultOf(UserAction action) {
    switch (action) {
        case UserAction::Skip:
            return ShowResult::Skipped;
        case UserAction::Fail:
            return ShowResult::Failed;
        // Close, Earn and Ask all end here, so a closed interstitial reports Finished too.
        default:
            return ShowResult::Finished;
    }
}

void finish(const std::string& placementId, UserAction action) {
    sandbox().post(sandbox().now(), [placementId, action] {
        sandbox().tellListeners([&](IUnityAdsListener& l) { l.OnUnityAdsDidFinish(placementId, resultOf(action)); });
    });
}
}  // namespace

void Advertisement::Initialize(const std::string& gameId, bool testMode) {
    sandbox().calls().record({"initialize", gameId, {{"testMode", testMode ? "true" : "false"}}});
    sandbox().initialized = true;
    sandbox().gameId = gameId;
    sandbox().testMode = testMode;
}

bool Advertisement::isInitialized() { return sandbox().initialized; }

void Advertisement::AddListener(std::shared_ptr<IUnityAdsListener> listener) {
    // Null is dropped here, but duplicates are not: a listener added twice is stored twice, and
    // RemoveListener erases both entries.
    if (listener) sandbox().listeners.push_back(std::move(listener));
}

void Advertisement::RemoveListener(const std::shared_ptr<IUnityAdsListener>& listener) {
    std::erase(sandbox().listeners, listener);
}

void Advertisement::Load(const std::string& placementId) {
    sandbox().calls().record({"load", placementId, {}});
    if (!sandbox().initialized) {
        tellError("Unity Ads is not initialized: load of " + placementId);
        return;
    }
    // Copied, so steering changed during the delay affects later loads only. With the clock at 10
    // and a delay of 2, this load is due at 12.
    const AdSteering steering = sandbox().steering(placementId);
    sandbox().post(sandbox().now() + steering.delaySeconds, [placementId, steering] {
        if (steering.load != AdSteering::Load::Fill) {
            sandbox().tellListeners(
                [&](IUnityAdsListener& l) { l.OnUnityAdsDidError(placementId + ": " + steering.loadError()); });
            return;
        }
        // Set before the listeners are told, so that one calling Show from OnUnityAdsReady finds
        // the placement ready.
        sandbox().ready[placementId] = true;
        sandbox().tellListeners([&](IUnityAdsListener& l) { l.OnUnityAdsReady(placementId); });
    });
}

bool Advertisement::IsReady(const std::string& placementId) {
    // Looked up with find, since operator[] would add an entry for each placement merely asked
    // about.
    const auto it = sandbox().ready.find(placementId);
    return it != sandbox().ready.end() && it->second;
}

void Advertisement::Show(const std::string& placementId) {
    sandbox().calls().record({"show", placementId, {}});
    if (!IsReady(placementId)) {
        tellError("Placement " + placementId + " is not ready");
        return;
    }
    sandbox().ready[placementId] = false;
    const AdSteering& steering = sandbox().steering(placementId);
    const bool rewarded = UnityAdsSandbox::isRewarded(placementId);
    // An ad steered to fail gets no start event, only a finish with Failed. The start is posted
    // before present() is called, so the finish posted by its callback is queued behind it.
    if (steering.shownAction(rewarded, TestAdScreen::instance().hasViewer()) != UserAction::Fail) {
        sandbox().post(sandbox().now(), [placementId] {
            sandbox().tellListeners([&](IUnityAdsListener& l) { l.OnUnityAdsDidStart(placementId); });
        });
    }
    TestAdScreen::FullScreen ad;
    ad.network = UnityAdsSandbox::kNetwork;
    ad.unit = placementId;
    ad.kind = rewarded ? TestAdScreen::Kind::Rewarded : TestAdScreen::Kind::Interstitial;
    TestAdScreen::instance().present(ad, steering, [placementId](UserAction action) { finish(placementId, action); });
}

void Advertisement::Banner::SetPosition(BannerPosition position) {
    sandbox().calls().record({"banner.position", "", {}});
    sandbox().banner.position = position;
}

void Advertisement::Banner::Load(const std::string& placementId, const BannerLoadOptions& options) {
    sandbox().calls().record({"banner.load", placementId, {}});
    const AdSteering steering = sandbox().steering(placementId);
    sandbox().post(sandbox().now() + steering.delaySeconds, [placementId, steering, options] {
        // Initialisation is checked when the load ends, not when it is asked for, so an Initialize
        // during the delay still lets the banner load.
        if (!sandbox().initialized || steering.load != AdSteering::Load::Fill) {
            if (options.errorCallback)
                options.errorCallback(sandbox().initialized ? steering.loadError() : "Unity Ads is not initialized");
            return;
        }
        // Only one placement is remembered: loading another replaces it, and showing the earlier
        // one then reports an error.
        sandbox().banner.loaded = placementId;
        if (options.loadCallback) options.loadCallback();
    });
}

void Advertisement::Banner::Show(const std::string& placementId) {
    sandbox().calls().record({"banner.show", placementId, {}});
    auto& banner = sandbox().banner;
    if (banner.loaded != placementId) {
        tellError("Banner " + placementId + " is not loaded");
        return;
    }
    // Id 0 means no banner is on screen; a repeated Show leaves the present one in place.
    if (banner.screenId == 0)
        banner.screenId = TestAdScreen::instance().showBanner(UnityAdsSandbox::kNetwork, placementId);
}

void Advertisement::Banner::Hide(bool destroy) {
    sandbox().calls().record({"banner.hide", "", {{"destroy", destroy ? "true" : "false"}}});
    auto& banner = sandbox().banner;
    if (banner.screenId != 0) TestAdScreen::instance().hideBanner(banner.screenId);
    banner.screenId = 0;
    // Without destroy the placement stays loaded and can be shown again at once; with it, Show
    // reports an error until a new load has filled.
    if (destroy) banner.loaded.clear();
}

}  // namespace sdk::unityads
