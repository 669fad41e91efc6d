#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "AdSteering.h"

namespace sdk {

// The sandbox SDKs' test ads that are on screen, for a desktop window to draw and its
// user to answer: banner strips at the bottom and at most one full-screen ad. Without a
// viewer (headless) nothing waits for a person: the steering answers every ad.
//
// Banners come and go from an SDK's thread; full-screen ads and answers are the main
// thread's. Reads return copies.
class TestAdScreen {
public:
    enum class Kind { Interstitial, Rewarded };

    struct Banner {
        int id = 0;
        std::string network;  // "AdMob", "Unity Ads"
        std::string unit;     // the ad unit or placement
    };
    struct FullScreen {
        int id = 0;
        std::string network;
        std::string unit;
        Kind kind = Kind::Interstitial;
        double shownAt = 0.0;  // sandbox seconds
        // Rewarded: how long the video runs before the reward is earned.
        double videoSeconds = 0.0;

        double remaining(double now) const;
        // Rewarded: the video has run to its end, so closing earns the reward.
        bool watched(double now) const { return remaining(now) <= 0.0; }
    };
    using Answer = std::function<void(UserAction)>;

    static constexpr double kRewardedVideoSeconds = 5.0;

    static TestAdScreen& instance();

    // A window that draws test ads and lets its user answer them.
    void setViewer(bool on);
    bool hasViewer() const;
    // The sandbox clock, for countdowns.
    void setNow(double seconds);
    double now() const;

    int showBanner(std::string network, std::string unit);
    void hideBanner(int id);
    std::vector<Banner> banners() const;

    int showFullScreen(FullScreen ad, Answer answer);
    // Shows a full-screen ad as its steering says: on screen for the user to answer when
    // it asks and a window is there, otherwise answered at once with the steered action.
    void present(FullScreen ad, const AdSteering& steering, Answer answer);
    std::optional<FullScreen> fullScreen() const;
    // What the person does with the full-screen ad: Close closes an interstitial and a
    // rewarded video that has run to its end (earning the reward); before the end it is a
    // skip. Skip leaves a rewarded video without reward. Earn answers as Close on a
    // watched video. False when no ad is shown or the answer does not apply.
    bool answer(UserAction action);

    void reset();

private:
    mutable std::mutex mutex_;
    bool viewer_ = false;
    double now_ = 0.0;
    int nextId_ = 1;
    std::vector<Banner> banners_;
    std::optional<FullScreen> full_;
    Answer answer_;
};

}  // namespace sdk
