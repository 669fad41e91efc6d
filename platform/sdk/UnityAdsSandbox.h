#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AdSteering.h"
#include "Advertisement.h"
#include "CallLog.h"
#include "TimedJobs.h"

namespace sdk::unityads {

// The sandbox behind the Unity Ads stand-in: steering per placement, readiness, the
// banner, the listeners and the calls received. Everything here is the game thread's:
// outcomes are posted and delivered by advanceTo(), which the host calls once a frame.
class UnityAdsSandbox {
public:
    static constexpr const char* kNetwork = "Unity Ads";

    static UnityAdsSandbox& instance();

    // A placement nobody steered answers as the default steering does.
    AdSteering& steering(const std::string& placementId) { return steering_[placementId]; }
    // Placement names holding "rewarded" show as rewarded videos.
    static bool isRewarded(std::string_view placementId);

    CallLog& calls() { return calls_; }

    // Runs `callback` on the game thread at the first advance at or after `dueAt`.
    void post(double dueAt, std::function<void()> callback);
    void advanceTo(double now);
    double now() const { return now_; }

    // Calls every listener, in the order they were added.
    void tellListeners(const std::function<void(IUnityAdsListener&)>& call);

    void reset();

    struct BannerState {
        BannerPosition position = BannerPosition::BOTTOM_CENTER;
        std::string loaded;  // placement loaded, empty when none
        int screenId = 0;
    };

    bool initialized = false;
    std::string gameId;
    bool testMode = false;
    std::map<std::string, bool> ready;
    std::vector<std::shared_ptr<IUnityAdsListener>> listeners;
    BannerState banner;

private:
    std::map<std::string, AdSteering> steering_;
    CallLog calls_;
    TimedJobs posted_;
    double now_ = 0.0;
};

}  // namespace sdk::unityads
