#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SandboxFixture.h"
#include "platform/sdk/Advertisement.h"
#include "platform/sdk/TestAdScreen.h"

namespace {

using namespace sdk::unityads;

// Turns each callback into one line of text, so a test can check kind, placement and order with a
// single comparison.
class Recorder : public IUnityAdsListener {
public:
    std::vector<std::string> heard;
    bool onCallerThread = true;
    std::thread::id caller = std::this_thread::get_id();

    void OnUnityAdsReady(const std::string& p) override { add("ready " + p); }
    void OnUnityAdsDidError(const std::string& m) override { add("error " + m); }
    void OnUnityAdsDidStart(const std::string& p) override { add("start " + p); }
    void OnUnityAdsDidFinish(const std::string& p, ShowResult r) override {
        add("finish " + p + " " +
            (r == ShowResult::Finished  ? "Finished"
             : r == ShowResult::Skipped ? "Skipped"
                                        : "Failed"));
    }

private:
    void add(std::string s) {
        heard.push_back(std::move(s));
        // Once a call comes from another thread the flag stays false, whatever follows.
        onCallerThread = onCallerThread && std::this_thread::get_id() == caller;
    }
};

class UnityAdsSandboxTest : public SandboxFixture {
protected:
    std::shared_ptr<Recorder> started() {
        auto r = std::make_shared<Recorder>();
        // A load needs this first; without it the listener hears the "not initialized" error that
        // the failure test expects.
        Advertisement::Initialize("1234", true);
        Advertisement::AddListener(r);
        return r;
    }
};

TEST_F(UnityAdsSandboxTest, LoadMakesAPlacementReadyOnTheGameThread) {
    auto r = started();
    Advertisement::Load("video");
    EXPECT_FALSE(Advertisement::IsReady("video"));
    frames(1);
    EXPECT_TRUE(Advertisement::IsReady("video"));
    EXPECT_FALSE(Advertisement::IsReady("rewardedVideo"));
    EXPECT_EQ(r->heard, (std::vector<std::string>{"ready video"}));
    EXPECT_TRUE(r->onCallerThread);
    EXPECT_EQ(calls("unity"), (std::vector<std::string>{"initialize 1234 testMode=true", "load video"}));
}

TEST_F(UnityAdsSandboxTest, ShowFinishesWithTheUsersResult) {
    struct Case {
        const char* placement;
        const char* user;
        const char* finish;
    };
    // Closing a plain video still counts as Finished, while skipping a rewarded one gives Skipped.
    for (const Case& c : {Case{"rewardedVideo", "earn", "Finished"}, Case{"rewardedVideo", "skip", "Skipped"},
                          Case{"rewardedVideo", "ask", "Finished"}, Case{"video", "close", "Finished"},
                          Case{"video", "fail", "Failed"}}) {
        // The fixture resets once per test, not per case, so each round clears the state of the
        // one before.
        sdk::Sandbox::reset();
        auto r = started();
        steer("unity", c.placement, "user", c.user);
        Advertisement::Load(c.placement);
        frames(1);
        Advertisement::Show(c.placement);
        // Show uses up the readiness at once, before any frame runs.
        EXPECT_FALSE(Advertisement::IsReady(c.placement));
        frames(1);
        std::vector<std::string> expected{std::string("ready ") + c.placement};
        // A failed show never starts: for "fail" the list is "ready video", "finish video Failed",
        // while the other cases have a start line between the two.
        if (std::string(c.user) != "fail") expected.push_back(std::string("start ") + c.placement);
        expected.push_back(std::string("finish ") + c.placement + " " + c.finish);
        EXPECT_EQ(r->heard, expected) << c.placement << " " << c.user;
    }
}

TEST_F(UnityAdsSandboxTest, FailuresReachTheListenerAsErrors) {
    auto r = std::make_shared<Recorder>();
    Advertisement::AddListener(r);
    // This load comes before Initialize and is refused, which is also why "video" is not ready
    // when it is shown further down.
    Advertisement::Load("video");
    frames(1);
    Advertisement::Initialize("1234", false);
    steer("unity", "rewardedVideo", "fail", "Timeout");
    Advertisement::Load("rewardedVideo");
    Advertisement::Show("video");
    frames(1);
    EXPECT_EQ(r->heard,
              (std::vector<std::string>{"error Unity Ads is not initialized: load of video",
                                        "error rewardedVideo: Timeout", "error Placement video is not ready"}));
}

TEST_F(UnityAdsSandboxTest, BannerLoadsShowsAndHidesWithoutBeingDestroyed) {
    started();
    std::vector<std::string> heard;
    auto& screen = sdk::TestAdScreen::instance();
    Advertisement::Banner::SetPosition(BannerPosition::BOTTOM_CENTER);
    // The first callback reports success, the second the error. Both hold heard by reference, so
    // it has to outlive the frames that run them.
    Advertisement::Banner::Load("banner", {[&] { heard.emplace_back("loaded"); },
                                           [&](const std::string& m) { heard.push_back("error " + m); }});
    frames(1);
    Advertisement::Banner::Show("banner");
    EXPECT_EQ(screen.banners().size(), 1u);
    Advertisement::Banner::Hide();
    EXPECT_TRUE(screen.banners().empty());
    // Shown again without another Load, so Hide must have kept the loaded banner.
    Advertisement::Banner::Show("banner");
    EXPECT_EQ(screen.banners().size(), 1u) << "hidden, not destroyed";

    steer("unity", "banner", "nofill");
    Advertisement::Banner::Load("banner", {[&] { heard.emplace_back("loaded"); },
                                           [&](const std::string& m) { heard.push_back("error " + m); }});
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "error No fill"}));
}

}  // namespace
