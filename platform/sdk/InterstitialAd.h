#pragma once

#include <string>

#include "FullScreenAd.h"
#include "SdkEvent.h"

namespace sdk::admob {

// An interstitial of the AdMob SDK: make with std::make_shared.
class InterstitialAd : public FullScreenAd {
public:
    explicit InterstitialAd(std::string adUnitId) : FullScreenAd(Format::Interstitial, std::move(adUnitId)) {}

    SdkEvent<> OnAdLoaded;
    SdkEvent<const AdErrorEventArgs&> OnAdFailedToLoad;
    SdkEvent<> OnAdOpening;
    SdkEvent<> OnAdClosed;
    SdkEvent<> OnAdLeavingApplication;

private:
    void raiseLoaded() override { OnAdLoaded.raise(); }
    void raiseFailedToLoad(const std::string& message) override { OnAdFailedToLoad.raise({message}); }
    // The SDK has no event for it: nothing is shown.
    void raiseNotShown() override {}
    void raiseOpening() override { OnAdOpening.raise(); }
    void raiseOutcome(UserAction action) override {
        if (action != UserAction::Fail) OnAdClosed.raise();
    }
};

}  // namespace sdk::admob
