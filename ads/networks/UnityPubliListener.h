#pragma once

#include <functional>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/sdk/IUnityAdsListener.h"

class PubliController;
class TaUnityAdsController;

// What the Unity Ads SDK tells the Unity Ads network, passed on to the mediation controller
// with the key "Unity". It reaches the controller through its adapter and the last banner
// placement through the adapter's class; once the adapter is gone it reports nothing. The
// SDK calls it on the game thread, outside every frame.
class UnityPubliListener : public sdk::unityads::IUnityAdsListener {
public:
    explicit UnityPubliListener(TaUnityAdsController& adapter);

    void OnUnityAdsReady(const std::string& placementId) override;
    void OnUnityAdsDidError(const std::string& message) override;
    void OnUnityAdsDidStart(const std::string& placementId) override;
    void OnUnityAdsDidFinish(const std::string& placementId, sdk::unityads::ShowResult showResult) override;

private:
    // Runs `work` on the controller under the engine's hook guard: nothing above the SDK's
    // call would catch what a subscriber throws.
    void report(const std::function<void(PubliController&)>& work) const;

    engine::Ref<TaUnityAdsController> adapter_;
};
