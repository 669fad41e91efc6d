/*
 * Drives help buttons through a real engine and checks what a press does to the saved counts, the
 * badge, the drain clock and the reported events. The fixture wires a hidden level manager, a
 * timer and an ad panel by hand, and makeButton builds one button under test. A test seeds
 * preferences, clicks or plants a request flag, steps frames and reads the results back. The
 * preference store links the steps: a press only writes a request there, and a later frame turns
 * it into a spent help. Expected times are therefore counted in frames of 1/60 second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ButtonAction.h"
#include "game/GameManager.h"
#include "game/GameTypes.h"
#include "game/Timer.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/AppEvents.h"
#include "progress/PrefKeys.h"

namespace {

// Help buttons next to a level manager that only applies helps (its level set-up is
// not under test, so its object stays hidden and its own timed steps do not run).
class ButtonActionTest : public ::testing::Test {
protected:
    // The manager's object is hidden before the component is added, so no start-up hook sees a
    // half-wired manager. Each reference that a scene file would supply is assigned here instead.
    // AppEvents is reached through static calls and so outlives a fixture, which is why it is
    // reset before each test.
    ButtonActionTest() : engine_({}) {
        registerGameTypes(engine_.types());
        sdk::AppEvents::reset();
        engine::GameObject& managerObject = engine_.createObject("Game Manager");
        managerObject.setActive(false);
        manager_ = &managerObject.addComponent<GameManager>();
        manager_->Joystick = &engine_.createObject("Movement");
        manager_->JoystickCanvas = &engine_.createObject("JoystickCanvas");
        adPanel_ = &engine_.createObject("AdPanel");
        adPanel_->setActive(false);
        manager_->AdPanel = adPanel_;
        engine::GameObject& clock = engine_.createObject("Timer");
        timer_ = &clock.addComponent<Timer>();
        timer_->timeText = &clock.addComponent<engine::Text>();
        manager_->timer = timer_;
    }

    // Builds the button hidden, so that its hooks first run when all references, the kind and the
    // duration are in place. One frame has already passed when it returns. A caller's frames(1) is
    // then the button's second frame, and fields changed after this call, such as
    // incentivadoEnabled, need another frame to reach the badge.
    ButtonAction& makeButton(Action_Type type, float seconds) {
        engine::GameObject& object = engine_.createObject("Help");
        object.setActive(false);
        // Bound as the game scene binds it.
        object.addComponent<engine::Button>().onClick.push_back({&object, "ButtonAction.ButtonPressed", ""});
        auto& action = object.addComponent<ButtonAction>();
        engine::GameObject& clock = engine_.createObject("Clock", &object);
        clock.setActive(false);
        action.timeImage = &clock.addComponent<engine::Image>();
        action.baseNumberImg = &engine_.createObject("Badge", &object).addComponent<engine::Image>();
        action.numberItemsText = &engine_.createObject("Count", &object).addComponent<engine::Text>();
        action.ImageNumbersOn = {"badge_on"};
        action.ImageNumbersOff = {"badge_off"};
        action.type = type;
        action.time_seconds = seconds;
        object.setActive(true);
        frames(1);
        return action;
    }

    static engine::Button& buttonOf(ButtonAction& action) {
        return *action.gameObject().getComponent<engine::Button>();
    }
    static bool clickable(ButtonAction& action) { return buttonOf(action).canClick(); }
    static bool clockShown(ButtonAction& action) { return action.timeImage->gameObject().activeSelf(); }
    static const std::string& label(ButtonAction& action) { return action.numberItemsText->text; }

    void frames(int n) { engine_.stepFrames(n, 1.0f / 60.0f); }
    // A key that was never written reads as -1, so an expected 0 proves that the code stored a
    // zero and did not merely leave the key out.
    int pref(const char* key) { return engine_.prefs().getInt(key, -1); }
    void setPref(const char* key, int value) { engine_.prefs().setInt(key, value); }

    engine::Engine engine_;
    GameManager* manager_ = nullptr;
    engine::GameObject* adPanel_ = nullptr;
    Timer* timer_ = nullptr;
};

struct BadgeCase {
    int owned;
    bool videoReady;
    const char* label;
    const char* badge;
};

class ButtonActionBadgeTest : public ButtonActionTest, public ::testing::WithParamInterface<BadgeCase> {};

// An owned help outranks a video: with 2 owned the badge shows "2" whether or not a video is
// ready. Only 0 owned together with a ready video empties the label and switches to the off badge;
// 0 without a video still shows "0".
TEST_P(ButtonActionBadgeTest, ShowsTheCountOrAnEmptyBadgeWhenAVideoIsOffered) {
    setPref(PrefKeys::kNumberLightsOn, GetParam().owned);
    ButtonAction& help = makeButton(Action_Type::LIGHTS_ON, 5.0f);
    help.incentivadoEnabled = GetParam().videoReady;
    frames(1);
    EXPECT_EQ(label(help), GetParam().label);
    EXPECT_EQ(help.baseNumberImg->sprite.path, GetParam().badge);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonActionBadgeTest,
                         ::testing::Values(BadgeCase{2, false, "2", "badge_on"}, BadgeCase{2, true, "2", "badge_on"},
                                           BadgeCase{0, false, "0", "badge_on"}, BadgeCase{0, true, "", "badge_off"}));

// Follows one help through its two stages. The click stores and saves the request but leaves the
// count at 2. The next frame takes the count to 1, clears the request, marks the lantern as in
// effect, saves again and reports the use.
TEST_F(ButtonActionTest, PressRequestsAndTheNextFrameSpendsOneHelp) {
    setPref(PrefKeys::kNumberLantern, 2);
    ButtonAction& lantern = makeButton(Action_Type::LANTERN, 5.0f);
    ASSERT_TRUE(buttonOf(lantern).click());
    EXPECT_EQ(pref(PrefKeys::kLanternActive), 1);
    EXPECT_FALSE(engine_.prefs().dirty());
    EXPECT_EQ(pref(PrefKeys::kNumberLantern), 2);

    frames(1);
    EXPECT_EQ(pref(PrefKeys::kNumberLantern), 1);
    EXPECT_EQ(pref(PrefKeys::kLanternActive), 0);
    EXPECT_EQ(pref(PrefKeys::kLanternIsActivated), 1);
    EXPECT_FALSE(engine_.prefs().dirty());
    EXPECT_EQ(label(lantern), "1");
    EXPECT_EQ(sdk::AppEvents::take(), std::vector<std::string>{"USE_LANTERN_1"});

    // In effect: neither a click nor a direct call asks again.
    EXPECT_TRUE(clockShown(lantern));
    // A refused click alone would not prove much, as the button is locked. The direct call goes
    // round the button, so ButtonPressed has to refuse by itself while the help is running.
    EXPECT_FALSE(buttonOf(lantern).click());
    lantern.ButtonPressed();
    EXPECT_EQ(pref(PrefKeys::kLanternActive), 0);
}

// The clock moves 0.02 seconds per frame, whatever the frame length. A help of 2 seconds takes 100
// steps: after 1 + 49 frames, 50 × 0.02 = 1 second has passed and the fill is 0.5. After 100
// frames the button is still locked, and frame 101 releases it. At 60 frames per second that is
// about 1.7 seconds of engine time.
TEST_F(ButtonActionTest, DrainClockTakesFiftyFramesPerSecondOfTheHelp) {
    setPref(PrefKeys::kNumberHideGhost, 1);
    setPref(PrefKeys::kHideGhostIsActivated, 1);  // left over from an earlier level
    ButtonAction& hide = makeButton(Action_Type::HIDE_GHOST, 2.0f);
    buttonOf(hide).click();
    EXPECT_EQ(pref(PrefKeys::kHideGhostIsActivated), 0);

    frames(1);  // spends, and takes the clock's first step
    EXPECT_EQ(pref(PrefKeys::kHideGhostIsActivated), 1);
    frames(49);
    EXPECT_NEAR(hide.timeImage->fillAmount, 0.5f, 1e-4);
    EXPECT_NEAR(hide.timePassed, 1.0f, 1e-4);
    frames(50);
    EXPECT_FALSE(clickable(hide));
    EXPECT_EQ(pref(PrefKeys::kHideGhostIsActivated), 1);

    frames(1);
    EXPECT_TRUE(clickable(hide));
    EXPECT_FALSE(clockShown(hide));
    EXPECT_EQ(hide.timeImage->fillAmount, 1.0f);
    EXPECT_EQ(pref(PrefKeys::kHideGhostIsActivated), 0);
}

TEST_F(ButtonActionTest, WithNoHelpLeftAPressOffersAVideoOnlyWhenOneIsReady) {
    setPref(PrefKeys::kNumberMoreTime, 0);
    ButtonAction& moreTime = makeButton(Action_Type::MORE_TIME, 5.0f);
    // Counted after makeButton, so that keys written during the button's first frame don't count
    // as an effect of the press.
    const auto keysBefore = engine_.prefs().entries().size();
    buttonOf(moreTime).click();
    frames(1);
    EXPECT_EQ(engine_.prefs().entries().size(), keysBefore);
    EXPECT_FALSE(adPanel_->activeSelf());

    // No frame is stepped after this click: the panel opens and the game pauses inside the press
    // itself. The manager also notes which help was asked for, which decides what a watched video
    // pays out.
    moreTime.incentivadoEnabled = true;
    buttonOf(moreTime).click();
    EXPECT_TRUE(adPanel_->activeSelf());
    EXPECT_EQ(manager_->actionAdPressed, Action_Type::MORE_TIME);
    EXPECT_FALSE(manager_->Joystick->activeSelf());  // the game is paused
    EXPECT_FALSE(timer_->timerIsRunning);
}

// The gain and the lock are separate. One frame takes the timer from 10 to 15 seconds, while the
// button stays locked for 5 × 50 = 250 steps: still locked after 1 + 249 frames, free on the next.
TEST_F(ButtonActionTest, MoreTimeAddsItsSecondsAtOnceWhileTheClockStillDrains) {
    setPref(PrefKeys::kNumberMoreTime, 1);
    timer_->timeRemaining = 10.0f;
    ButtonAction& moreTime = makeButton(Action_Type::MORE_TIME, 5.0f);
    buttonOf(moreTime).click();
    frames(1);
    EXPECT_FLOAT_EQ(timer_->timeRemaining, 15.0f);
    EXPECT_EQ(timer_->timeText->text, "00:15");
    EXPECT_EQ(sdk::AppEvents::take(), std::vector<std::string>{"USE_TIME_1"});
    frames(249);
    EXPECT_FALSE(clickable(moreTime));
    frames(1);
    EXPECT_TRUE(clickable(moreTime));
}

// Plants the request directly in the store, since a press with none owned would not make one. The
// spending step has to hold the count at 0 by itself.
TEST_F(ButtonActionTest, SpendingNeverTakesTheCountBelowZero) {
    setPref(PrefKeys::kNumberLantern, 0);
    ButtonAction& lantern = makeButton(Action_Type::LANTERN, 1.0f);
    setPref(PrefKeys::kLanternActive, 1);  // a request left over while none is owned
    frames(1);
    EXPECT_EQ(pref(PrefKeys::kNumberLantern), 0);
    EXPECT_EQ(lantern.numberItems, 0);
    EXPECT_EQ(label(lantern), "0");
}

// Both fills start at 0.3, so a lock that resets the fill to 1 can be told from one that leaves it
// alone. The lights flag is set by hand, with no help spent. It locks the lantern's button but not
// the button of the lights themselves.
TEST_F(ButtonActionTest, ALightInEffectLocksTheOtherLightsButtonForItsOwnDuration) {
    ButtonAction& lantern = makeButton(Action_Type::LANTERN, 1.0f);
    ButtonAction& lights = makeButton(Action_Type::LIGHTS_ON, 1.0f);
    lantern.timeImage->fillAmount = 0.3f;
    lights.timeImage->fillAmount = 0.3f;

    setPref(PrefKeys::kLightsOnIsActivated, 1);
    frames(1);
    EXPECT_FALSE(clickable(lantern));
    EXPECT_TRUE(clockShown(lantern));
    EXPECT_EQ(lantern.timeImage->fillAmount, 1.0f);
    EXPECT_TRUE(clickable(lights));

    // Still lit when the lock ends: it locks again the next frame.
    int framesLocked = 0;
    // The bound of 120 frames makes a lock that never ends fail the check below instead of hanging
    // the run.
    while (!clickable(lantern) && framesLocked < 120) {
        frames(1);
        ++framesLocked;
    }
    // This lock follows engine time: 1 second is 60 frames of 1/60 second, give or take one for
    // rounding. The drain clock, at 50 steps per second, would fall outside the tolerance.
    EXPECT_NEAR(framesLocked, 60, 1);
    frames(1);
    EXPECT_FALSE(clickable(lantern));

    // The lock that began in the last frame still runs its full second after the flag is cleared.
    // 61 frames outlast it, and with the flag at 0 no new lock follows.
    setPref(PrefKeys::kLightsOnIsActivated, 0);
    frames(61);
    EXPECT_TRUE(clickable(lantern));
    EXPECT_FALSE(clockShown(lantern));

    setPref(PrefKeys::kLanternIsActivated, 1);
    frames(1);
    EXPECT_FALSE(clickable(lights));
    EXPECT_FLOAT_EQ(lights.timeImage->fillAmount, 0.3f);  // this lock leaves the fill alone
}

class ButtonActionNoHelpKindTest : public ButtonActionTest, public ::testing::WithParamInterface<int> {};

// Kinds without a saved count must leave the store alone. The planted 3 shows this: a count read
// from preferences would replace it, and a spent help would turn the label into "2".
TEST_P(ButtonActionNoHelpKindTest, NeitherSpendsNorReadsACount) {
    ButtonAction& odd = makeButton(static_cast<Action_Type>(GetParam()), 1.0f);
    odd.numberItems = 3;
    const auto keysBefore = engine_.prefs().entries().size();
    buttonOf(odd).click();
    frames(2);
    EXPECT_EQ(engine_.prefs().entries().size(), keysBefore);
    EXPECT_EQ(label(odd), "3");
    EXPECT_TRUE(clickable(odd));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ButtonActionNoHelpKindTest,
                         ::testing::Values(static_cast<int>(Action_Type::NULL_), static_cast<int>(Action_Type::MONEY),
                                           9));

}  // namespace
