/*
 * Plays ads through the sandboxed AdMob interface and checks which events come, in what order and
 * on which thread. A test steers the outcome first, then loads, lets a frame or the steered delay
 * pass, shows, and lets another frame pass, because callbacks are queued rather than raised inside
 * the call. Handlers write into a Heard, whose list is compared with the expected one. When a
 * viewer is set on the test screen, a shown ad stays open until the test answers it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SandboxFixture.h"
#include "platform/sdk/AdRequest.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/MobileAds.h"
#include "platform/sdk/RewardedAd.h"
#include "platform/sdk/TestAdScreen.h"

namespace {

using namespace sdk::admob;

// What the SDK raised, in order, and on which thread.
struct Heard {
    // Events arrive on the SDK's thread while the Heard belongs to the test's, so add() locks both
    // lists and keeps them the same length.
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;

    void add(std::string e) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(e));
        threads.push_back(std::this_thread::get_id());
    }
};

// The handlers capture the Heard by reference, so it must outlive the ad and any event still
// queued for it. The tests declare it before the ad for that reason.
std::shared_ptr<RewardedAd> listenedRewarded(Heard& heard) {
    auto ad = std::make_shared<RewardedAd>("unit-r");
    ad->OnAdLoaded.add("h", [&] { heard.add("loaded"); });
    ad->OnAdFailedToLoad.add("h", [&](const AdErrorEventArgs& e) { heard.add("failed " + e.Message); });
    ad->OnAdOpening.add("h", [&] { heard.add("opening"); });
    ad->OnAdFailedToShow.add("h", [&](const AdErrorEventArgs& e) { heard.add("failed-to-show " + e.Message); });
    ad->OnUserEarnedReward.add("h", [&](const Reward&) { heard.add("earned"); });
    ad->OnAdClosed.add("h", [&] { heard.add("closed"); });
    return ad;
}

class AdmobSandboxTest : public SandboxFixture {};

TEST_F(AdmobSandboxTest, InitialisationAndEventsComeOnTheSdkThread) {
    Heard heard;
    MobileAds::Initialize([&](const InitializationStatus&) { heard.add("initialised"); });
    auto ad = listenedRewarded(heard);
    ad->LoadAd(AdRequest::Builder().Build());
    EXPECT_TRUE(heard.events.empty()) << "callbacks wait for the next frame";
    frames(1);
    ASSERT_EQ(heard.events, (std::vector<std::string>{"initialised", "loaded"}));
    for (const auto& id : heard.threads) EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(AdmobSandboxTest, LoadsAnswerAsSteeredAfterTheirDelay) {
    Heard heard;
    steer("admob", "rewarded", "fail", "Network error");
    // A second call adds to the steering and does not replace it: the failure set above still
    // holds, now two seconds late.
    steer("admob", "rewarded", "delay", "2");
    auto ad = listenedRewarded(heard);
    ad->LoadAd(AdRequest::Builder().Build());
    seconds(1.9);
    EXPECT_TRUE(heard.events.empty());
    seconds(0.2);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"failed Network error"}));
    EXPECT_FALSE(ad->IsLoaded());

    steer("admob", "rewarded", "nofill");
    ad->LoadAd(AdRequest::Builder().Build());
    // Long enough to cover the two-second delay steered earlier, whether or not the new steering
    // keeps it.
    seconds(2.1);
    EXPECT_EQ(heard.events.back(), "failed No fill");
}

TEST_F(AdmobSandboxTest, ShownRewardedRaisesWhatTheUserDoes) {
    struct Case {
        const char* user;
        std::vector<std::string> events;
    };
    for (const Case& c : {Case{"earn", {"opening", "earned", "closed"}}, Case{"skip", {"opening", "closed"}},
                          Case{"close", {"opening", "closed"}}, Case{"fail", {"failed-to-show The ad failed to show."}},
                          Case{"ask", {"opening", "earned", "closed"}}}) {
        // The cases share one test, so each must start without the steering of the one before.
        sdk::Sandbox::reset();
        steer("admob", "rewarded", "user", c.user);
        Heard heard;
        auto ad = listenedRewarded(heard);
        ad->LoadAd(AdRequest::Builder().Build());
        frames(1);
        ad->Show();
        // Showing uses up the loaded ad at once, before the frame that delivers its events.
        EXPECT_FALSE(ad->IsLoaded()) << "an ad shows once";
        frames(1);
        // Drops the leading "loaded", so that the table lists only what showing raises. In the
        // "ask" case no viewer is set, and the ad ends as if watched.
        heard.events.erase(heard.events.begin());
        EXPECT_EQ(heard.events, c.events) << c.user;
    }
}

TEST_F(AdmobSandboxTest, ShowingAnAdThatIsNotLoadedFails) {
    Heard heard;
    auto ad = listenedRewarded(heard);
    ad->Show();
    frames(1);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"failed-to-show The ad is not ready."}));
}

TEST_F(AdmobSandboxTest, AShownInterstitialReportsAfterItsOwnerLetGo) {
    Heard heard;
    auto ad = std::make_shared<InterstitialAd>("unit-i");
    ad->OnAdOpening.add("h", [&] { heard.add("opening"); });
    ad->OnAdClosed.add("h", [&] { heard.add("closed"); });
    ad->LoadAd(AdRequest::Builder().Build());
    frames(1);
    ad->Show();
    // Lets go between showing and the frame that raises the events, so the pending show cannot
    // depend on the caller's pointer.
    ad.reset();
    frames(1);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(AdmobSandboxTest, WithAWindowTheAdWaitsForThePerson) {
    auto& screen = sdk::TestAdScreen::instance();
    screen.setViewer(true);
    Heard heard;
    auto ad = listenedRewarded(heard);
    ad->LoadAd(AdRequest::Builder().Build());
    frames(1);
    ad->Show();
    // Without an answer, ten frames bring nothing beyond "opening".
    frames(10);
    ASSERT_TRUE(screen.fullScreen());
    EXPECT_EQ(screen.fullScreen()->kind, sdk::TestAdScreen::Kind::Rewarded);
    EXPECT_EQ(heard.events.back(), "opening");
    EXPECT_TRUE(screen.answer(sdk::UserAction::Close)) << "before the end, closing is a skip";
    frames(1);
    EXPECT_EQ(heard.events.back(), "closed");
    // The three are loaded, opening and closed.
    EXPECT_EQ(heard.events.size(), 3u) << "no reward";

    ad->LoadAd(AdRequest::Builder().Build());
    frames(1);
    ad->Show();
    // Goes just past the video's length, so the same Close answer now earns the reward. "earned"
    // comes before "closed", which makes it the last but one.
    seconds(sdk::TestAdScreen::kRewardedVideoSeconds + 0.1);
    EXPECT_TRUE(screen.answer(sdk::UserAction::Close));
    frames(1);
    EXPECT_EQ(heard.events[heard.events.size() - 2], "earned");
    EXPECT_FALSE(screen.fullScreen());
    EXPECT_FALSE(screen.answer(sdk::UserAction::Close)) << "nothing left to answer";
}

TEST_F(AdmobSandboxTest, RecordsUnitsAndExtrasAndTheBannerOnScreen) {
    auto banner = std::make_shared<BannerView>("unit-b", AdSize::Banner, AdPosition::Bottom);
    banner->LoadAd(AdRequest::Builder().AddExtra("npa", "1").Build());
    frames(1);
    EXPECT_EQ(sdk::TestAdScreen::instance().banners().size(), 1u);
    banner->Destroy();
    // Destroying takes the banner off the screen at once, with no frame in between.
    EXPECT_TRUE(sdk::TestAdScreen::instance().banners().empty());
    banner->LoadAd(AdRequest::Builder().Build());
    frames(1);
    EXPECT_TRUE(sdk::TestAdScreen::instance().banners().empty()) << "a destroyed view shows nothing";
    // Calls are recorded in order even when they show nothing, as with the load after the destroy.
    // Extras follow the unit as key=value, and a request without extras adds nothing.
    EXPECT_EQ(calls("admob"),
              (std::vector<std::string>{"banner.load unit-b npa=1", "banner.destroy unit-b", "banner.load unit-b"}));
}

}  // namespace
