#include <gtest/gtest.h>

#include <string>

#include "platform/engine/data/BuildSettings.h"
#include "platform/sdk/AdSteering.h"
#include "platform/sdk/AppEvents.h"
#include "platform/sdk/Sandbox.h"

namespace {

TEST(AdSteeringTest, SettingsTextSetsEveryPart) {
    sdk::AdSteering s;
    ASSERT_EQ(s.parse("fail Network error; delay 2.5; user skip").error(), "");
    EXPECT_EQ(s.load, sdk::AdSteering::Load::Fail);
    EXPECT_EQ(s.loadError(), "Network error");
    EXPECT_DOUBLE_EQ(s.delaySeconds, 2.5);
    EXPECT_EQ(s.user, sdk::UserAction::Skip);
    ASSERT_TRUE(s.parse("nofill"));
    EXPECT_EQ(s.loadError(), "No fill");
}

TEST(AdSteeringTest, BadSteeringIsRefusedWholeAndSaysWhy) {
    struct Case {
        const char* text;
        const char* reason;
    };
    for (const Case& c : {Case{"fill; delay -1", "delay needs seconds"}, Case{"delay 2x", "delay needs seconds"},
                          Case{"user dance", "user takes"}, Case{"fail", "fail needs the message"},
                          Case{"nofill yes", "takes no value"}, Case{"explode", "unknown steering"}}) {
        sdk::AdSteering s;
        const auto parsed = s.parse(c.text);
        EXPECT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.error().find(c.reason), std::string::npos) << c.text << ": " << parsed.error();
        EXPECT_EQ(s.load, sdk::AdSteering::Load::Fill) << c.text;
        EXPECT_DOUBLE_EQ(s.delaySeconds, 0.0) << c.text;
    }
}

// With no action set, the default depends on both arguments: without a window a rewarded ad is
// watched to its reward and another is closed, and with one the rewarded ad asks. A set action
// overrides this.
TEST(AdSteeringTest, AnUnansweredAdIsClosedOrWatchedWithoutAWindow) {
    sdk::AdSteering s;
    EXPECT_EQ(s.shownAction(false, false), sdk::UserAction::Close);
    EXPECT_EQ(s.shownAction(true, false), sdk::UserAction::Earn);
    EXPECT_EQ(s.shownAction(true, true), sdk::UserAction::Ask);
    s.user = sdk::UserAction::Skip;
    EXPECT_EQ(s.shownAction(true, true), sdk::UserAction::Skip);
}

TEST(AdSteeringTest, SettingsFileReportsBadKeysAndAppliesTheRest) {
    engine::BuildSettings settings;
    ASSERT_EQ(settings
                  .loadText(R"({"sandbox.admob.rewarded": "nofill", "sandbox.admob.popup": "fill",
                                     "sandbox.unity.video": "user sing", "sandbox.unity.rewardedVideo": "delay 1",
                                     "sandbox.appevents.init": "fail; delay 0.5", "sandbox.appevents.screen": "cover",
                                     "mediation.host": "http://127.0.0.1/"})",
                            "test")
                  .error(),
              "");
    const auto problems = sdk::Sandbox::configure(settings);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("sandbox.admob.popup"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("sandbox.appevents.screen"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("sandbox.unity.video"), std::string::npos) << problems[2];
    // The good app-events setting applies: initialisation ends half a second on, unsuccessfully.
    bool done = false;
    sdk::AppEvents::Init([&] { done = true; }, {});
    sdk::Sandbox::advance(0.25);
    EXPECT_FALSE(done);
    sdk::Sandbox::advance(0.25);
    EXPECT_TRUE(done);
    EXPECT_FALSE(sdk::AppEvents::IsInitialized());
    sdk::Sandbox::reset();
}

}  // namespace
