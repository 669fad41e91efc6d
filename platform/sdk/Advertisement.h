#pragma once

#include <functional>
#include <memory>
#include <string>

#include "IUnityAdsListener.h"

namespace sdk::unityads {

enum class BannerPosition { TOP_LEFT, TOP_CENTER, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT, CENTER };

struct BannerLoadOptions {
    std::function<void()> loadCallback;
    std::function<void(const std::string& message)> errorCallback;
};

// The Unity Ads SDK's calls. Outcomes reach the listeners and callbacks on the game
// thread, at a later frame.
class Advertisement {
public:
    static void Initialize(const std::string& gameId, bool testMode);
    static bool isInitialized();
    static void AddListener(std::shared_ptr<IUnityAdsListener> listener);
    static void RemoveListener(const std::shared_ptr<IUnityAdsListener>& listener);
    static void Load(const std::string& placementId);
    static bool IsReady(const std::string& placementId);
    static void Show(const std::string& placementId);

    class Banner {
    public:
        static void SetPosition(BannerPosition position);
        static void Load(const std::string& placementId, const BannerLoadOptions& options);
        static void Show(const std::string& placementId);
        // Hides the banner; `destroy` false keeps it for the next Show.
        static void Hide(bool destroy = false);
    };
};

}  // namespace sdk::unityads
