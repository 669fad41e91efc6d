/*
 * Runs the Unity ad adapter inside a started game and checks three traces of it: the calls the SDK
 * received, the reports subscribers got in heard, and the log lines. A test that needs a certain
 * SDK answer sets it with steer before startNetworks, then alternates controller calls with play,
 * which lets pending answers arrive. Reading sdkCalls also empties it, so a bare call drops the
 * start-up traffic and the next comparison covers only the step under test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SdkNetworksFixture.h"
#include "platform/sdk/TestAdScreen.h"

namespace {

using Strings = std::vector<std::string>;

class UnityAdsTest : public SdkNetworksFixture {};

TEST_F(UnityAdsTest, StartsTheSdkInItsTestModeListensAndLoadsTheInterstitialPlacement) {
    startNetworks();
    // Compared before any play, so both calls belong to the start itself. The list is exact: a
    // load of the rewarded placement here would fail the test.
    EXPECT_EQ(sdkCalls("unity"), (Strings{"initialize 1234567 testMode=true", "load video"}));
    EXPECT_EQ(unity->red, "Unity");
    EXPECT_EQ(unity->nombrePublico, "Unity Ads");
    EXPECT_EQ(unity->linkPoliticas, "https://pages.test/qorv/htmls/unity_gdpr.html");
    play(1);
    EXPECT_EQ(count("aaa: Inter UnityAds-> OnUnityAdsReady event received: video"), 1);
}

// What the user does with a shown rewarded video: only a video watched to its end pays.
struct RewardedCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters, digits or underscores.
    const char* name;
    // Handed to steer as the user's behaviour for the placement.
    const char* user;
    Strings heard;
    const char* warning;  // "" for none
};

class UnityRewardedTest : public SdkNetworksFixture, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(UnityRewardedTest, RewardsOnlyAVideoWatchedToItsEnd) {
    steer("unity", "rewardedVideo", "user", GetParam().user);
    PubliController& c = startNetworks();
    // The start loads only the interstitial, so no rewarded video is ready until cargarIncentivado
    // has run and play has let its answer in.
    EXPECT_FALSE(unity->isIncentivadoListo(1));
    unity->cargarIncentivado();
    play(1);
    EXPECT_TRUE(unity->isIncentivadoListo(7));
    c.mostrarIncentivado(1);
    play(2);
    // Showing uses the video up. Nothing reloads it by itself, so another cargarIncentivado is
    // needed before the next show.
    EXPECT_FALSE(unity->isIncentivadoListo(1));
    EXPECT_EQ(heard, GetParam().heard);
    EXPECT_TRUE(onMain);
    // Both warnings are counted in every case: "Skipped" needs 1 and 0, "Failed" 0 and 1, and
    // "Finished", with its empty warning, matches neither and needs 0 and 0.
    for (const char* warning : {"aaa: Unity Incentivado => Skipped by user.",
                                "aaa: Unity Incentivado => The ad did not finish due to an error."})
        EXPECT_EQ(count(warning), std::string(warning) == GetParam().warning ? 1 : 0) << warning;
}

// A failed video is not even heard as opened, unlike the failed interstitial further down, which
// still reports an opening and a close.
INSTANTIATE_TEST_SUITE_P(
    ShowResult, UnityRewardedTest,
    ::testing::Values(RewardedCase{"Finished", "earn", {"opened Unity", "reward Unity"}, ""},
                      RewardedCase{"Skipped", "skip", {"opened Unity"}, "aaa: Unity Incentivado => Skipped by user."},
                      RewardedCase{
                          "Failed", "fail", {}, "aaa: Unity Incentivado => The ad did not finish due to an error."}),
    [](const auto& c) { return std::string(c.param.name); });

// The adapter reports the opening before it shows, and the SDK reports the start again;
// the close comes whatever the result.
struct InterstitialCase {
    const char* name;
    const char* user;
    Strings heard;
};

class UnityInterstitialTest : public SdkNetworksFixture, public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(UnityInterstitialTest, OpensTwiceClosesOnceAndLoadsTheNext) {
    steer("unity", "video", "user", GetParam().user);
    PubliController& c = startNetworks();
    play(1);
    sdkCalls("unity");
    c.cargarInter(1);
    // Read before the next play: the show and the request for the following ad both go out within
    // cargarInter, in that order.
    EXPECT_EQ(sdkCalls("unity"), (Strings{"show video", "load video"}));
    play(2);
    EXPECT_EQ(heard, GetParam().heard);
    EXPECT_EQ(count("aaa:  UnityAds MostrarInterstitial"), 1);
    // The finish event is logged once for a failed show too, as for a closed or skipped one.
    EXPECT_EQ(count("aaa: Inter UnityAds-> OnUnityAdsDidFinish event received: video"), 1);
}

// A failed show never gets the SDK's start report, so only the adapter's own opening is left: one
// "opened Unity" instead of two.
INSTANTIATE_TEST_SUITE_P(
    ShowResult, UnityInterstitialTest,
    ::testing::Values(InterstitialCase{"Closed", "close", {"opened Unity", "opened Unity", "closed Unity"}},
                      InterstitialCase{"Skipped", "skip", {"opened Unity", "opened Unity", "closed Unity"}},
                      InterstitialCase{"Failed", "fail", {"opened Unity", "closed Unity"}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(UnityAdsTest, BannerLoadsAtTheBottomShowsAndHidesWithoutBeingDestroyed) {
    PubliController& c = startNetworks();
    play(1);
    sdkCalls("unity");
    c.cargarBanner(1);
    play(1);
    // The position is set ahead of the load, and the show comes last, once the banner has loaded.
    EXPECT_EQ(sdkCalls("unity"), (Strings{"banner.position", "banner.load banner", "banner.show banner"}));
    EXPECT_EQ(count("aaa: TaUnityAdsController 40-> Cargando Banner Unity"), 1);
    EXPECT_EQ(count("aaa: Banner UnityAds-> bannerCargado event received"), 1);
    // The index is kept in a static member, so it belongs to the class and not to one adapter
    // object.
    EXPECT_EQ(TaUnityAdsController::ultimoIndiceBanner, 1);
    unity->ocultarBanner();
    EXPECT_EQ(sdkCalls("unity"), Strings{"banner.hide destroy=false"});
}

TEST_F(UnityAdsTest, ABannerThatLoadsAfterTheUserLeftForASceneWithoutBannersStaysHidden) {
    // Holds back the banner's answer so that the scene can change while the load is still pending.
    steer("unity", "banner", "delay", "1");
    PubliController& c = startNetworks();
    play(1);
    c.cargarBanner(1);
    ASSERT_TRUE(engine().loadSceneNow("Other"));
    // Drops the banner's position and load calls, leaving only what the late answer causes.
    sdkCalls("unity");
    play(70);
    EXPECT_EQ(count("aaa: Banner UnityAds-> bannerCargado event received"), 1);
    // The adapter still hears the load, but answers it with a hide where the test above gets a
    // show.
    EXPECT_EQ(sdkCalls("unity"), Strings{"banner.hide destroy=false"});
    EXPECT_TRUE(sdk::TestAdScreen::instance().banners().empty());
}

TEST_F(UnityAdsTest, TheRewardHookRewardsAndClosesThePlaceholders) {
    startNetworks();
    const auto& children = unity->gameObject().children();
    unity->mostrarInterstitialEditorTests();
    unity->mostrarIncentivadoEditorTests();
    unity->mostrarBannerEditorTests();
    EXPECT_TRUE(children[0]->activeSelf() && children[1]->activeSelf() && children[2]->activeSelf());
    // Pays without any SDK show having taken place, and switches off children 1 and 2 while child
    // 0 stays on.
    unity->obtenerRecompensa();
    EXPECT_EQ(heard, Strings{"reward Unity"});
    EXPECT_TRUE(children[0]->activeSelf());
    EXPECT_FALSE(children[1]->activeSelf() || children[2]->activeSelf());
}

// The SDK's listener runs outside every frame: a subscriber that throws there is logged and
// the game, the SDK and the next frames go on.
TEST_F(UnityAdsTest, ASubscriberThatThrowsOnAListenerReportIsLogged) {
    steer("unity", "rewardedVideo", "user", "earn");
    PubliController& c = startNetworks();
    auto& screen = engine().createObject("Thrower").addComponent<Screen>();
    // Added beside the fixture's own subscriber, whose "reward Unity" entry below shows that the
    // exception did not keep the report from it.
    c.DarRecompensaIncentivado.add(screen, [](auto*, const auto&) { throw std::runtime_error("boom"); });
    unity->cargarIncentivado();
    play(1);
    c.mostrarIncentivado(1);
    play(2);
    EXPECT_EQ(count("aaa UnityPubliListener threw: boom"), 1);
    EXPECT_EQ(heard, (Strings{"opened Unity", "reward Unity"}));
    // Nothing is compared after this: a further step that runs through without throwing is the
    // check.
    play(1);
}

}  // namespace
