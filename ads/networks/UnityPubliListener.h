#pragma once

#include <string>

#include "platform/sdk/IUnityAdsListener.h"

// What the Unity Ads SDK tells the Unity Ads network, passed on to the mediation controller
// with the key "Unity". It holds nothing: it reaches the controller through its instance and
// the last banner placement through the adapter's class. The SDK calls it on the game thread.
class UnityPubliListener : public sdk::unityads::IUnityAdsListener {
public:
    void OnUnityAdsReady(const std::string& placementId) override;
    void OnUnityAdsDidError(const std::string& message) override;
    void OnUnityAdsDidStart(const std::string& placementId) override;
    void OnUnityAdsDidFinish(const std::string& placementId, sdk::unityads::ShowResult showResult) override;
};
