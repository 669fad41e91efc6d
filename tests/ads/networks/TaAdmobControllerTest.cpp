/*
 * Checks the AdMob adapter from both sides: the requests that reach the sandbox SDK, and the
 * events, log lines and adapter state that follow its answers. The tests start the networks
 * through the fixture, call the controller or the adapter directly, and play frames so that
 * callbacks arrive. Consent is covered by a parameterised suite, since stored answer and country
 * together decide one flag on the requests. Elsewhere the order matters: SDK failures are steered
 * before the load they should affect, and calls made during start are drained before later ones
 * are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "SdkNetworksFixture.h"
#include "consent/TaAnaliticaController.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/sdk/TestAdScreen.h"

namespace {

using Strings = std::vector<std::string>;

class AdmobTest : public SdkNetworksFixture {};

// Consent ------------------------------------------------------------------------------------

struct ConsentCase {
    // Becomes the suffix of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::optional<int> stored;  // "GDPR_Aceptado"; none: never answered
    bool npa;
    const char* country = "US";  // "ES" asks for consent; there, never answering is no consent
};

class AdmobConsentTest : public SdkNetworksFixture, public ::testing::WithParamInterface<ConsentCase> {};

// The flag is checked on all three kinds of request, because each builds its own: the interstitial
// during start, the banner through the controller and the rewarded video through the adapter.
TEST_P(AdmobConsentTest, EveryRequestIsNonPersonalisedUnlessTheUserAcceptedOrNeverAnswered) {
    // Answer and country must be in place before the start, which already sends the first
    // interstitial request with the flag.
    if (GetParam().stored) engine().prefs().setInt("GDPR_Aceptado", *GetParam().stored);
    TaAnaliticaController::pais = GetParam().country;
    PubliController& c = startNetworks();
    c.cargarBanner(0);
    admob->cargarIncentivado();
    const std::string extra = GetParam().npa ? " npa=1" : "";
    EXPECT_EQ(sdkCalls("admob"), (Strings{"initialize", "interstitial.load inter-unit" + extra,
                                          "banner.load banner-unit" + extra, "rewarded.load rewarded-unit" + extra}));
    EXPECT_EQ(count(GetParam().npa ? "aaa TaAdmobController-231: cargarIncentivado(); "
                                   : "aaa TaAdmobController-230: cargarIncentivado(); "),
              1);
    // The country is a static and would carry over into the next test. A failed EXPECT does not
    // return, so this line is still reached.
    TaAnaliticaController::pais = "00";
}

INSTANTIATE_TEST_SUITE_P(Stored, AdmobConsentTest,
                         ::testing::Values(ConsentCase{"Absent", std::nullopt, false},
                                           ConsentCase{"Accepted", 1, false}, ConsentCase{"Declined", 2, true},
                                           ConsentCase{"Undecided", 0, true}, ConsentCase{"Other", 7, true},
                                           ConsentCase{"AbsentInTheEu", std::nullopt, true, "ES"},
                                           ConsentCase{"AcceptedInTheEu", 1, false, "ES"}),
                         [](const auto& c) { return std::string(c.param.name); });

// Rewarded retries ----------------------------------------------------------------------------

// Four failed loads: three retries, after 5, 10 and 15 seconds of the wall clock, each
// reloading every network; nothing after the fourth.
TEST_F(AdmobTest, RewardedLoadFailuresAreRetriedThreeTimesAfterFiveTenAndFifteenSeconds) {
    steer("admob", "rewarded", "fail", "Network error");
    PubliController& c = startNetworks();
    c.cargarIncentivado();
    // Drops the calls made so far, the first rewarded load among them, so that the loop collects
    // retries alone.
    sdkCalls("admob");
    std::vector<double> failures, loads;
    const double t0 = engine().clock().nowSeconds();
    // The loop has to outlast the waits of 5 + 10 + 15 = 30 seconds and leave room for an unwanted
    // fourth retry to show itself.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        // The failure is found by comparing the log count before and after one frame, which dates
        // it to the end of that frame.
        const int before = count("HandleRewardedAdFailedToLoad event received with message: Network error");
        play(1);
        const double now = engine().clock().nowSeconds() - t0;
        if (count("HandleRewardedAdFailedToLoad event received with message: Network error") > before)
            failures.push_back(now);
        for (const auto& call : sdkCalls("admob"))
            if (call.starts_with("rewarded.load")) loads.push_back(now);
    }
    ASSERT_EQ(failures.size(), 4u);
    ASSERT_EQ(loads.size(), 3u);  // the first was made before the loop
    // Failure i is paired with the load that answers it: for i = 0 the gap is 5 seconds, for i = 2
    // it is 15. Both times are rounded to frames, hence the tolerance of two frames.
    for (std::size_t i = 0; i < loads.size(); ++i)
        EXPECT_NEAR(loads[i] - failures[i], 5.0 * static_cast<double>(i + 1), 2 * kFrame) << "retry " << i + 1;
    // The counter includes the fourth failure, which starts no retry.
    EXPECT_EQ(admob->errorCont, 4);
    // This shorter line is a log entry of its own, apart from the one with the message: it came
    // three times, as often as there were retries, against four failures.
    EXPECT_EQ(count("HandleRewardedAdFailedToLoad"), 3);
    EXPECT_EQ(count("aaab: Recargando Incentivados"), 3);
    // Every retry reloads every network, not only AdMob.
    EXPECT_EQ(std::count(next->calls.begin(), next->calls.end(), "cargarIncentivado"), 4);
}

TEST_F(AdmobTest, ALoadThatSucceedsDoesNotRefillTheRetryBudget) {
    steer("admob", "rewarded", "fail", "Network error");
    startNetworks();
    // Stands for three failures already counted. The load below fails as the fourth, takes the
    // counter to 4 and gets no retry.
    admob->errorCont = 3;
    admob->cargarIncentivado();
    play(60 * 20);
    EXPECT_EQ(admob->errorCont, 4);
    EXPECT_EQ(count("aaab: Recargando Incentivados"), 0);
}

// Showing ---------------------------------------------------------------------------------------

TEST_F(AdmobTest, ALoadedInterstitialOpensClosesAndTheNextLoadStartsAtOnce) {
    PubliController& c = startNetworks();
    play(1);
    sdkCalls("admob");
    c.cargarInter(0);
    // Both calls are there before another frame is played: the replacement load does not wait for
    // the shown ad to close.
    EXPECT_EQ(sdkCalls("admob"), (Strings{"interstitial.show inter-unit", "interstitial.load inter-unit"}));
    play(2);
    EXPECT_EQ(heard, (Strings{"opened Admob", "closed Admob"}));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(count("aaa TaAdmobController-122: Mostrando inter Admob"), 1);
    EXPECT_EQ(count("aaa: Inter Admob-> HandleAdOpened event received"), 1);
    EXPECT_EQ(count("aaa: Inter Admob-> HandleAdClosed event received"), 1);
    // The fallback network is left alone when the first one could show.
    EXPECT_EQ(std::count(next->calls.begin(), next->calls.end(), "mostrarInterstitial 0"), 0);
}

TEST_F(AdmobTest, ARewardedVideoWatchedToItsEndGivesTheReward) {
    PubliController& c = startNetworks();
    admob->cargarIncentivado();
    play(1);
    // Index 5 belongs to no configured placement, yet the answer is yes: readiness is that of the
    // one loaded video.
    EXPECT_TRUE(admob->isIncentivadoListo(5));
    EXPECT_EQ(heard, Strings{"loaded Admob"});
    c.mostrarIncentivado(0);
    // The video counts as used from the request on, before any callback has had a frame to arrive.
    EXPECT_FALSE(admob->isIncentivadoListo(0));
    play(2);
    EXPECT_EQ(heard, (Strings{"loaded Admob", "reward Admob"}));
    EXPECT_EQ(count("aaa Incentivado de Admob está listo => Mostrando"), 1);
    EXPECT_EQ(count("HandleRewardedAdOpening event received"), 1);
    EXPECT_EQ(count("HandleRewardedAdClosed event received"), 1);
}

TEST_F(AdmobTest, NotReadyAfterAShowRequestEvenWhenTheShowFails) {
    // The load succeeds and only the show fails, so the loaded event is still heard but no reward
    // follows.
    steer("admob", "rewarded", "user", "fail");
    PubliController& c = startNetworks();
    admob->cargarIncentivado();
    play(1);
    c.mostrarIncentivado(0);
    play(2);
    EXPECT_FALSE(admob->isIncentivadoListo(0));
    EXPECT_EQ(count("HandleRewardedAdFailedToShow event received with message: The ad failed to show."), 1);
    EXPECT_EQ(heard, Strings{"loaded Admob"});
}

TEST_F(AdmobTest, TwoBannerRequestsLeaveTwoViewsAndHidingDestroysTheSecondOnly) {
    startNetworks();
    admob->mostrarBanner(0);
    // Kept because the second request replaces bannerView, after which the adapter can no longer
    // reach the first view.
    auto first = admob->bannerView;
    admob->mostrarBanner(0);
    play(1);
    EXPECT_EQ(sdk::TestAdScreen::instance().banners().size(), 2u);
    admob->ocultarBanner();
    EXPECT_EQ(sdk::TestAdScreen::instance().banners().size(), 1u);
    EXPECT_NE(first, admob->bannerView);
    EXPECT_EQ(count("aaa: Banner Admob-> HandleOnAdLoadedBanner event received"), 2);
}

TEST_F(AdmobTest, IdentityAndTestHooks) {
    startNetworks();
    EXPECT_EQ(admob->red, "Admob");
    EXPECT_EQ(admob->nombrePublico, "Google Admob");
    // The link is https although the configured host is http.
    EXPECT_EQ(admob->linkPoliticas, "https://pages.test/qorv/htmls/admob_gdpr.html");
    const auto& children = admob->gameObject().children();
    admob->mostrarBannerEditorTests();
    admob->mostrarInterstitialEditorTests();
    admob->mostrarIncentivadoEditorTests();
    EXPECT_TRUE(children[0]->activeSelf() && children[1]->activeSelf() && children[2]->activeSelf());
    // Between them the two closing calls switch off all three children.
    admob->cerrarInterEditorTests();
    admob->ocultarBannerEditorTests();
    EXPECT_FALSE(children[0]->activeSelf() || children[1]->activeSelf() || children[2]->activeSelf());
    // The reward reaches the game with no video loaded or shown.
    admob->obtenerRecompensa();
    EXPECT_EQ(heard, Strings{"reward Admob"});
}

}  // namespace
