#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SdkNetworksFixture.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/sdk/AdmobSandbox.h"
#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/RewardedAd.h"

namespace {

using Strings = std::vector<std::string>;

class AdmobMainThreadTest : public SdkNetworksFixture {
protected:
    sdk::SdkWorker& worker() { return sdk::admob::AdmobSandbox::instance().worker(); }
    // Raises `event` on the SDK's thread at its next turn.
    template <class Event>
    void raiseOnSdkThread(std::shared_ptr<void> keep, Event& event) {
        worker().post(sdk::Sandbox::now(), [keep = std::move(keep), &event] { event.raise(); });
    }
};

// The SDK's thread runs free while frames run: every event reaches the controller on the
// main thread, once, in the order the SDK raised it.
TEST_F(AdmobMainThreadTest, ThousandsOfEventsArriveOnTheMainThreadOnceAndInOrder) {
    constexpr int kEvents = 4000;
    startNetworks();
    admob->cargarIncentivado();
    play(2);
    heard.clear();
    auto rewarded = admob->rewardedAd;
    auto inter = TaAdmobController::interstitial;
    ASSERT_TRUE(rewarded && inter);
    Strings expected;
    worker().setSynchronous(false);
    for (int i = 0; i < kEvents; ++i) {
        switch ((i * 7 + i / 3) % 4) {
            case 0:
                raiseOnSdkThread(rewarded, rewarded->OnAdLoaded);
                expected.push_back("loaded Admob");
                break;
            case 1:
                worker().post(sdk::Sandbox::now(), [rewarded] { rewarded->OnUserEarnedReward.raise({"coins", 1.0}); });
                expected.push_back("reward Admob");
                break;
            case 2:
                raiseOnSdkThread(inter, inter->OnAdOpening);
                expected.push_back("opened Admob");
                break;
            default:
                raiseOnSdkThread(inter, inter->OnAdClosed);
                expected.push_back("closed Admob");
        }
        if (i % 50 == 0) play(1);
    }
    worker().setSynchronous(true);
    for (int f = 0; f < 100 && heard.size() < expected.size(); ++f) play(1);
    ASSERT_EQ(heard.size(), expected.size());
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(engine().mainThread().dropped(), 0u);
}

// The first adapter survives the scene change: an event raised in the frame that changes the
// scene is delivered once.
TEST_F(AdmobMainThreadTest, AnEventRaisedDuringASceneChangeIsDeliveredOnce) {
    PubliController& c = startNetworks();
    play(1);
    c.cargarInter(0);
    engine().loadScene("Other");
    play(1);
    EXPECT_EQ(engine().sceneName(), "Other");
    play(3);
    EXPECT_EQ(heard, (Strings{"opened Admob", "closed Admob"}));
    EXPECT_EQ(engine().mainThread().dropped(), 0u);
}

// A later copy stays with its scene: what its SDK objects raise once the scene is gone is
// dropped with a log line, and nothing reaches the controller.
TEST_F(AdmobMainThreadTest, AnEventForACopyWhoseSceneIsGoneIsDroppedWithALogLine) {
    startNetworks();
    auto& copy = adapterObject<TaAdmobController>("Copy");
    play(1);
    copy.cargarIncentivado();
    steer("admob", "banner", "nofill");
    copy.mostrarBanner(0);
    ASSERT_TRUE(engine().loadSceneNow("Other"));
    next->calls.clear();
    play(3);
    EXPECT_TRUE(heard.empty()) << ::testing::PrintToString(heard);
    EXPECT_TRUE(next->calls.empty()) << ::testing::PrintToString(next->calls);
    EXPECT_EQ(engine().mainThread().dropped(), 2u);
    EXPECT_EQ(count("handed-over event dropped: the component it was for no longer exists"), 2);
}

// An event that comes after the engine itself is gone lands in a closed queue.
TEST_F(AdmobMainThreadTest, AnEventAfterTheEngineIsGoneIsDropped) {
    startNetworks();
    play(2);
    admob->cargarIncentivado();
    const std::shared_ptr<engine::MainThreadQueue> queue = engine().sharedMainThread();
    engine_.reset();
    sdk::Sandbox::advance(kFrame);
    EXPECT_EQ(queue->dropped(), 1u);
    EXPECT_EQ(queue->pending(), 0u);
}

}  // namespace
