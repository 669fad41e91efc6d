#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "consent/MyAnalytic.h"
#include "platform/sdk/AppEvents.h"

namespace {

class MyAnalyticTest : public ::testing::Test {
protected:
    // The recorded events outlive a fixture, so they are cleared before a test and again after it.
    MyAnalyticTest() { sdk::AppEvents::reset(); }
    ~MyAnalyticTest() override { sdk::AppEvents::reset(); }
};

struct LevelSender {
    // A plain function pointer is enough, as these senders are static and take only the level.
    void (*send)(int);
    std::string prefix;
};

// Every per-level sender, with the name it must produce before the level number.
const std::vector<LevelSender>& levelSenders() {
    static const std::vector<LevelSender> senders{
        {&MyAnalytic::EventLevelStart, "LEVEL_START_"},
        {&MyAnalytic::EventLevelCompleted, "LEVEL_COMPLETED_"},
        {&MyAnalytic::EventLevelFailed, "LEVEL_FAILED_"},
        {&MyAnalytic::EventLevelSkip, "LEVEL_SKIP_"},
        {&MyAnalytic::EventMultiplyMoneyPressed, "MULTIPLY_MONEY_"},
        {&MyAnalytic::EventRestartPressed, "PRESS_RESTART_"},
        {&MyAnalytic::EventUseLantern, "USE_LANTERN_"},
        {&MyAnalytic::EventUseLight, "USE_LIGHT_"},
        {&MyAnalytic::EventUseGhost, "USE_GHOST_"},
        {&MyAnalytic::EventUseTime, "USE_TIME_"},
        {&MyAnalytic::EventAdLantern, "AD_LANTERN_"},
        {&MyAnalytic::EventAdLight, "AD_LIGHT_"},
        {&MyAnalytic::EventAdGhost, "AD_GHOST_"},
        {&MyAnalytic::EventAdTime, "AD_TIME_"},
    };
    return senders;
}

TEST_F(MyAnalyticTest, PerLevelSendersPutTheLevelNumberInTheName) {
    for (const auto& s : levelSenders()) {
        // Levels of one, two and three digits show that the number is added without padding:
        // LEVEL_START_1, LEVEL_START_10 and LEVEL_START_105.
        for (int level : {1, 10, 105}) {
            s.send(level);
            EXPECT_EQ(sdk::AppEvents::take(), (std::vector<std::string>{s.prefix + std::to_string(level)}));
        }
    }
}

TEST_F(MyAnalyticTest, FixedNameSendersSendTheirConstantAsIs) {
    // std::function is needed because moreappsPressed takes an argument and has to be wrapped in a
    // lambda. Its argument, menu, does not show up in the event name.
    const std::vector<std::pair<std::function<void()>, std::string>> senders{
        {&MyAnalytic::EventWonLantern, "WON_LANTERN"},
        {&MyAnalytic::EventWonLight, "WON_LIGHT"},
        {&MyAnalytic::EventWonGhost, "WON_GHOST"},
        {&MyAnalytic::EventWonTime, "WON_TIME"},
        {&MyAnalytic::EventShowInter, "SHOW_INTER"},
        {&MyAnalytic::EventShowIncentivado, "SHOW_INCENTIVADO"},
        {[] { MyAnalytic::moreappsPressed("menu"); }, "PRESS_MOREAPPS"},
        {&MyAnalytic::PressedSpinWheelFree, "PRESS_WHEEL_FREE"},
        {&MyAnalytic::PressedSpinWheelMoney, "PRESS_WHEEL_MONEY"},
    };
    for (const auto& [send, name] : senders) {
        // The list must hold exactly one name, and taking it leaves the list empty for the next
        // sender.
        send();
        EXPECT_EQ(sdk::AppEvents::take(), (std::vector<std::string>{name}));
    }
}

TEST_F(MyAnalyticTest, ConstantsHoldTheSentNames) {
    // The two level-based constants here have no closing underscore. In the sent name an
    // underscore and the level follow, as in PRESS_RESTART_10.
    EXPECT_EQ(MyAnalytic::EVENT_LEVEL_START, "LEVEL_START");
    EXPECT_EQ(MyAnalytic::EVENT_PRESSED_RESTART, "PRESS_RESTART");
    EXPECT_EQ(MyAnalytic::EVENT_PRESSED_MOREAPPS, "PRESS_MOREAPPS");
    EXPECT_EQ(MyAnalytic::EVENT_PRESSED_SPINWHEEL_FREE, "PRESS_WHEEL_FREE");
    EXPECT_EQ(MyAnalytic::EVENT_PRESSED_SPINWHEEL_MONEY, "PRESS_WHEEL_MONEY");
}

}  // namespace
