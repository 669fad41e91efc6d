#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "AdRequest.h"
#include "AdSteering.h"
#include "AdmobSandbox.h"

namespace sdk::admob {

// What the AdMob SDK's interstitial and rewarded ads share: loading as the format's
// steering says, the loaded state, and showing once per load. Made with
// std::make_shared; a load or a shown ad keeps the object alive until its last event.
// Events come on the SDK's thread.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;
    virtual ~FullScreenAd() = default;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }
    void Show();

protected:
    FullScreenAd(Format format, std::string adUnitId) : format_(format), unit_(std::move(adUnitId)) {}

    virtual void raiseLoaded() = 0;
    virtual void raiseFailedToLoad(const std::string& message) = 0;
    // Shown while not loaded.
    virtual void raiseNotShown() = 0;
    virtual void raiseOpening() = 0;
    // The user's answer to the shown ad.
    virtual void raiseOutcome(UserAction action) = 0;

private:
    Format format_;
    std::string unit_;
    std::atomic<bool> loaded_{false};
};

}  // namespace sdk::admob
