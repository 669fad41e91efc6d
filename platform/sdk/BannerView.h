#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "AdRequest.h"
#include "SdkEvent.h"

namespace sdk::admob {

enum class AdSize { Banner };
enum class AdPosition { Bottom };

// A banner of the AdMob SDK. Made with std::make_shared: loads keep it alive until
// their callback has run. Events come on the SDK's thread.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;
    ~BannerView();

    SdkEvent<> OnAdLoaded;
    SdkEvent<const AdErrorEventArgs&> OnAdFailedToLoad;
    SdkEvent<> OnAdOpening;
    SdkEvent<> OnAdClosed;
    SdkEvent<> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request);
    // Removes the banner from the screen; later loads do nothing.
    void Destroy();

private:
    bool isDestroyed();
    // False when destroyed meanwhile.
    bool putOnScreen();
    void takeOffScreen();

    std::string unit_;
    std::mutex mutex_;
    bool destroyed_ = false;
    int screenId_ = 0;
};

}  // namespace sdk::admob
