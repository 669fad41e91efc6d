/*
 * Maps the hooks of the shared full-screen ad to the events of a rewarded video. Unlike the
 * interstitial, it reports both a Show without a loaded ad and a failed showing, through
 * OnAdFailedToShow with a different message for each.
 */
#pragma once

#include <string>

#include "FullScreenAd.h"
#include "SdkEvent.h"

namespace sdk::admob {

// A rewarded video of the AdMob SDK: make with std::make_shared.
class RewardedAd : public FullScreenAd {
public:
    static constexpr const char* kNotReady = "The ad is not ready.";
    static constexpr const char* kShowFailed = "The ad failed to show.";

    explicit RewardedAd(std::string adUnitId) : FullScreenAd(Format::Rewarded, std::move(adUnitId)) {}

    SdkEvent<> OnAdLoaded;
    SdkEvent<const AdErrorEventArgs&> OnAdFailedToLoad;
    SdkEvent<> OnAdOpening;
    SdkEvent<const AdErrorEventArgs&> OnAdFailedToShow;
    SdkEvent<const Reward&> OnUserEarnedReward;
    SdkEvent<> OnAdClosed;

private:
    void raiseLoaded() override { OnAdLoaded.raise(); }
    void raiseFailedToLoad(const std::string& message) override { OnAdFailedToLoad.raise({message}); }
    void raiseNotShown() override { OnAdFailedToShow.raise({kNotReady}); }
    void raiseOpening() override { OnAdOpening.raise(); }
    void raiseOutcome(UserAction action) override {
        // A failed showing ends here, without a close event.
        if (action == UserAction::Fail) {
            OnAdFailedToShow.raise({kShowFailed});
            return;
        }
        // Earn raises the reward and then the close; Close and Skip raise the close alone, so a
        // handler must not take closing for earning.
        if (action == UserAction::Earn) OnUserEarnedReward.raise({"coins", 1.0});
        OnAdClosed.raise();
    }
};

}  // namespace sdk::admob
