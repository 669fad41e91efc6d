#pragma once

#include <string>

namespace sdk::unityads {

enum class ShowResult { Failed, Skipped, Finished };

// What the Unity Ads SDK tells its listeners, on the game thread.
class IUnityAdsListener {
public:
    virtual ~IUnityAdsListener() = default;
    virtual void OnUnityAdsReady(const std::string& placementId) = 0;
    virtual void OnUnityAdsDidError(const std::string& message) = 0;
    virtual void OnUnityAdsDidStart(const std::string& placementId) = 0;
    virtual void OnUnityAdsDidFinish(const std::string& placementId, ShowResult showResult) = 0;
};

}  // namespace sdk::unityads
