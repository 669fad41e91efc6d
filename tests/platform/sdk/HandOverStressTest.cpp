#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "SandboxFixture.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/MainThreadPoster.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/sdk/AdRequest.h"
#include "platform/sdk/AdmobSandbox.h"
#include "platform/sdk/RewardedAd.h"

namespace {

// Hears an SDK's events on its thread and hands them to the main thread, as an adapter does.
class Listener : public engine::Component {
public:
    std::vector<int> delivered;
    bool allOnMain = true;
    std::thread::id main = std::this_thread::get_id();

    void hear(sdk::admob::RewardedAd& ad, int number) {
        ad.OnAdLoaded.add("h", [poster = engine::MainThreadPoster(*this), number] {
            poster.post([number](Listener& self) {
                self.delivered.push_back(number);
                self.allOnMain = self.allOnMain && std::this_thread::get_id() == self.main;
            });
        });
    }
};

class HandOverStressTest : public SandboxFixture {};

// The SDK's thread runs free while frames run: every event arrives on the main thread,
// once, in the order the SDK raised them.
TEST_F(HandOverStressTest, ThousandsOfEventsArriveOnceAndInOrder) {
    constexpr int kEvents = 5000;
    engine::Engine engine({});
    Listener& listener = engine.createObject("Listener").addComponent<Listener>();
    auto& sandbox = sdk::admob::AdmobSandbox::instance();
    sandbox.worker().setSynchronous(false);
    std::vector<std::shared_ptr<sdk::admob::RewardedAd>> ads;
    for (int i = 0; i < kEvents; ++i) {
        ads.push_back(std::make_shared<sdk::admob::RewardedAd>("unit"));
        listener.hear(*ads.back(), i);
        ads.back()->LoadAd(sdk::admob::AdRequest::Builder().Build());
        // Steps at i = 0, 100, ... 4900, which makes 50 frames that drain the queue while loads
        // still fill it.
        if (i % 100 == 0) {
            sdk::Sandbox::advance(1.0 / 60.0);
            engine.step(1.0f / 60.0f);
        }
    }
    sandbox.worker().setSynchronous(true);
    // The limit of 1000 frames turns a lost event into a failed assertion instead of an endless
    // loop.
    for (int f = 0; f < 1000 && static_cast<int>(listener.delivered.size()) < kEvents; ++f) {
        sdk::Sandbox::advance(1.0 / 60.0);
        engine.step(1.0f / 60.0f);
    }
    // Must stop the test on a short list, because the loop below indexes up to kEvents.
    ASSERT_EQ(static_cast<int>(listener.delivered.size()), kEvents);
    for (int i = 0; i < kEvents; ++i) ASSERT_EQ(listener.delivered[static_cast<std::size_t>(i)], i);
    EXPECT_TRUE(listener.allOnMain);
}

TEST_F(HandOverStressTest, EventsForAGoneComponentAreDroppedWithALogLine) {
    engine::Engine engine({});
    engine::GameObject& object = engine.createObject("Listener");
    Listener& listener = object.addComponent<Listener>();
    auto ad = std::make_shared<sdk::admob::RewardedAd>("unit");
    listener.hear(*ad, 1);
    ad->LoadAd(sdk::admob::AdRequest::Builder().Build());
    engine.destroy(object);
    engine.step(1.0f / 60.0f);
    sdk::Sandbox::advance(1.0 / 60.0);
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(engine.mainThread().dropped(), 1u);
    bool logged = false;
    for (const auto& line : engine.log().captured())
        logged = logged || line.text.find("handed-over event dropped") != std::string::npos;
    EXPECT_TRUE(logged);
}

// An SDK may call back after the game has shut its engine down.
TEST_F(HandOverStressTest, APosterThatOutlivesTheEngineDropsItsWorkSilently) {
    std::optional<engine::MainThreadPoster<Listener>> poster;
    bool ran = false;
    {
        engine::Engine engine({});
        poster.emplace(engine.createObject("Listener").addComponent<Listener>());
    }
    poster->post([&ran](Listener&) { ran = true; });
    EXPECT_FALSE(ran);
}

}  // namespace
