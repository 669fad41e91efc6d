/*
 * Checks when a network that cannot show an ad passes the request down its waterfall, and when it
 * does not. Each case steers a sandbox SDK into a failure, starts the networks, makes one request
 * through the controller and looks at what the test network "Next" was asked. Placement 0 starts
 * with AdMob and placement 1 with Unity Ads, so the number in a request chooses the network under
 * test. Two separate tests cover the Unity Ads situations where the waterfall stays put.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "SdkNetworksFixture.h"
#include "platform/sdk/Advertisement.h"

namespace {

// A network that cannot serve hands the request to the next network of the placement's
// waterfall ("Next"), with the placement's number.
struct HandOverCase {
    // Becomes the test's name, so it must be unique and hold only letters, digits or underscores.
    const char* name;
    const char* network;  // sandbox network and format steered
    const char* format;
    const char* setting;
    const char* value;
    std::function<void(PubliController&)> request;
    const char* expected;  // what Next is asked
};

class NetworkHandOverTest : public SdkNetworksFixture, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(NetworkHandOverTest, GoesOnWithTheNextNetworkOfTheWaterfall) {
    const HandOverCase& p = GetParam();
    // Steering has to come before the start, because startNetworks already makes AdMob ask for its
    // first interstitial, and a later setting would miss that request.
    steer(p.network, p.format, p.setting, p.value);
    PubliController& c = startNetworks();
    // Asks for the rewarded ad ahead of the request, and the two frames give the SDK time to
    // answer. The AdMob rewarded cases thus meet a load that has already failed.
    c.cargarIncentivado();
    play(2);
    // Drops what Next recorded while starting and loading, so that the count below covers the
    // request alone.
    next->calls.clear();
    p.request(c);
    play(2);
    // Exactly one: none would mean the waterfall stopped, and two that the same failure was handed
    // on twice. Other calls to Next are tolerated.
    EXPECT_EQ(std::count(next->calls.begin(), next->calls.end(), std::string(p.expected)), 1)
        << ::testing::PrintToString(next->calls);
}

// The interstitial cases cover three ways of having no ad: none offered, an error, and a load
// still under way when the request comes. All three must lead to the same hand-over.
INSTANTIATE_TEST_SUITE_P(
    NoFillOrFailure, NetworkHandOverTest,
    ::testing::Values(HandOverCase{"AdmobInterstitialNoFill", "admob", "interstitial", "nofill", "",
                                   [](PubliController& c) { c.cargarInter(0); }, "mostrarInterstitial 0"},
                      HandOverCase{"AdmobInterstitialFailure", "admob", "interstitial", "fail", "Network error",
                                   [](PubliController& c) { c.cargarInter(0); }, "mostrarInterstitial 0"},
                      HandOverCase{"AdmobInterstitialStillLoading", "admob", "interstitial", "delay", "30",
                                   [](PubliController& c) { c.cargarInter(0); }, "mostrarInterstitial 0"},
                      HandOverCase{"AdmobRewardedNoFill", "admob", "rewarded", "nofill", "",
                                   [](PubliController& c) { c.mostrarIncentivado(0); }, "mostrarIncentivado 0"},
                      HandOverCase{"AdmobRewardedFailure", "admob", "rewarded", "fail", "Network error",
                                   [](PubliController& c) { c.mostrarIncentivado(0); }, "mostrarIncentivado 0"},
                      HandOverCase{"AdmobBannerNoFill", "admob", "banner", "nofill", "",
                                   [](PubliController& c) { c.cargarBanner(0); }, "mostrarBanner 0"},
                      HandOverCase{"AdmobBannerFailure", "admob", "banner", "fail", "Network error",
                                   [](PubliController& c) { c.cargarBanner(0); }, "mostrarBanner 0"},
                      HandOverCase{"UnityInterstitialNoFill", "unity", "video", "nofill", "",
                                   [](PubliController& c) { c.cargarInter(1); }, "mostrarInterstitial 1"},
                      // Any error the SDK reports moves the banner waterfall of the last banner placement.
                      HandOverCase{"UnitySdkErrorAfterABanner", "unity", "banner", "fill", "",
                                   [](PubliController& c) {
                                       c.cargarBanner(1);
                                       // The banner is steered to fill, so the hand-over must come
                                       // from the error this call provokes. cargarBanner(1) has to
                                       // run first, as it makes placement 1 the one that moves on.
                                       sdk::unityads::Advertisement::Show("nothing");
                                   },
                                   "mostrarBanner 1"}),
    [](const auto& c) { return std::string(c.param.name); });

// A banner load error is only logged: the waterfall waits for an SDK error.
TEST_F(SdkNetworksFixture, AUnityBannerLoadErrorIsOnlyLogged) {
    steer("unity", "banner", "nofill");
    PubliController& c = startNetworks();
    play(2);
    next->calls.clear();
    c.cargarBanner(1);
    play(2);
    EXPECT_EQ(std::count(next->calls.begin(), next->calls.end(), "mostrarBanner 1"), 0);
    // Shows that the load error did arrive, so the zero above is not just an event that never
    // came.
    EXPECT_EQ(count("aaa: Banner UnityAds-> bannerError event received: No fill"), 1);
}

// A Unity Ads rewarded video that is not ready ends the waterfall there.
TEST_F(SdkNetworksFixture, AUnityRewardedVideoThatIsNotReadyIsNotHandedOn) {
    // Unlike the cases above, no rewarded ad is asked for before the request, so the video is not
    // ready when it is to be shown.
    PubliController& c = startNetworks();
    next->calls.clear();
    c.mostrarIncentivado(1);
    play(2);
    EXPECT_TRUE(next->calls.empty()) << ::testing::PrintToString(next->calls);
    EXPECT_EQ(count("aaa: Unity Incentivado => Rewarded video is not ready at the moment! Please try again later!"), 1);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
