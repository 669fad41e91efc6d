/*
 * Runs the script commands that act on the game, such as clicks, keys, waits, preferences and
 * clock changes, then looks at the engine directly or at the printed text. One session serves all
 * the output and run calls of a test, so a loaded scene, a time scale or an added component
 * carries over from one script to the next until session_ is reset. The next script then gets a
 * new session built from config_. Exit code 1 stands for a failed expectation and 2 for a command
 * that could not run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DriverFixture.h"
#include "platform/controls/Joystick.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/sdk/AppEvents.h"

namespace {

// Records, frame by frame, what the game sees of one key.
class KeyProbe : public engine::Component {
public:
    struct Seen {
        bool held, pressed, released;
        bool operator==(const Seen&) const = default;
    };
    // One entry for each frame the probe has run, oldest first, so the index is the frame's place
    // in the script.
    std::vector<Seen> seen;

protected:
    void frame() override {
        const auto& in = engine().input();
        seen.push_back({in.key("Space"), in.keyPressed("Space"), in.keyReleased("Space")});
    }
};

// Sets the time scale back to 1 after some frames, as a pause screen's real-time timer would.
class Unpauser : public engine::Component {
public:
    // Counted in frames, not game time, so it also runs down at time scale 0. Starting at 30, the
    // 30th frame reaches 0 and lifts the stop; later frames go below 0 and do nothing.
    int framesLeft = 30;

protected:
    void frame() override {
        if (--framesLeft == 0) engine().setTimeScale(1.0f);
    }
};

class ActionCommandsTest : public DriverFixture {
protected:
    // Needs a loaded scene whose Player carries an Animator. The Go button changes this state from
    // "Idle" to "Go", which is how the tests see a press.
    std::string animation() { return engine().find("Player")->getComponent<engine::Animator>()->state; }
};

TEST_F(ActionCommandsTest, ClickPressesOnlyAButtonAUserCouldPress) {
    output("load T\nclick Canvas/Off\nclick Canvas/Grey\nclick Canvas/Gone");
    EXPECT_EQ(animation(), "Idle") << "switched off, not interactable and hidden buttons ignore the click";
    output("click \"Canvas/Go Button\"");
    EXPECT_EQ(animation(), "Go");
}

TEST_F(ActionCommandsTest, PointerClicksThroughTheUiWhenPressAndReleaseMeetTheSameButton) {
    output("load T\npointer down 540 1000\nframes 1\npointer up 900 1900\nframes 1");
    EXPECT_EQ(animation(), "Idle") << "released off the button";
    // The two points differ, yet both lie on the button, so this counts as a click. The frame in
    // between lets the press be seen before the release.
    output("pointer down 500 990\nframes 1\npointer up 560 1010\nframes 1");
    EXPECT_EQ(animation(), "Go");
}

TEST_F(ActionCommandsTest, KeyPressIsDownForOneFrameThenUp) {
    output("load T");
    auto& probe = engine().createObject("Probe").addComponent<KeyProbe>();
    output("key Space press\nframes 3\nkey Space down\nframes 1\nkey Space up\nframes 1");
    using S = KeyProbe::Seen;
    // Five entries for 3 + 1 + 1 frames: the key commands take no frame themselves. A press gives
    // one held frame and one released frame, then nothing; down and up spread the same pair over
    // two commands.
    const std::vector<S> expected = {
        {true, true, false}, {false, false, true}, {false, false, false}, {true, true, false}, {false, false, true}};
    EXPECT_EQ(probe.seen, expected);
}

TEST_F(ActionCommandsTest, AxisDrivesTheMovementJoystickAndZeroReleasesIt) {
    // The pair has length 1, since 0.36 + 0.64 = 1, so it lies on the rim of a unit circle and
    // comes back unchanged.
    output("load T\naxis 0.6 -0.8");
    const auto* stick = engine().findObjectOfType<controls::Joystick>();
    ASSERT_NE(stick, nullptr);
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.6f);
    EXPECT_FLOAT_EQ(stick->Vertical(), -0.8f);
    output("axis 0 0");
    EXPECT_FLOAT_EQ(stick->pushDistance(), 0.0f);
}

TEST_F(ActionCommandsTest, SecondsCountGameTimeSoASlowedGameTakesMoreFrames) {
    output("load T\nseconds 1");
    EXPECT_EQ(engine().time().frameCount, 60);
    engine().setTimeScale(0.5f);
    output("seconds 1\nseconds 0");
    // At half speed a frame moves the game by 1/120 of a second, so the second wait takes 120
    // frames: 60 + 120 = 180. "seconds 0" adds none.
    EXPECT_EQ(engine().time().frameCount, 180);
    EXPECT_NEAR(engine().time().time, 2.0, 1e-4);
}

TEST_F(ActionCommandsTest, SecondsWithTimeStoppedGivesUpInsteadOfHanging) {
    output("load T");
    // With game time standing still the wait could never end, so it is cut off after 600 frames
    // and reported as a command that cannot run.
    engine().setTimeScale(0.0f);
    const Result r = run("seconds 1\nprint scene");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("inline.gms:1:"), std::string::npos);
    EXPECT_NE(r.err.find("time scale 0"), std::string::npos) << r.err;
    EXPECT_EQ(engine().time().frameCount, 600) << "ten seconds of real time at 60 frames a second";

    // A stop that the game itself lifts is waited out.
    engine().createObject("Unpauser").addComponent<Unpauser>();
    // The time scale is still 0 from above. The stop ends after 30 frames, well below the limit of
    // 600, and game time then climbs from 0 to 1.
    output("seconds 1");
    EXPECT_NEAR(engine().time().time, 1.0, 1e-4);
}

TEST_F(ActionCommandsTest, CallSetAndMoveReachTheObject) {
    output("load T\ncall Player Animator.SetTrigger Jump\nset Player Animator.state \"Two words\"");
    EXPECT_EQ(animation(), "Two words");
    // Moving by numbers gives X and Z and leaves the height at 0; moving "to" a path takes over
    // that object's position.
    EXPECT_EQ(output("move Player 3 -2\nprint position Player\nmove Player to C/D\nprint position Player"),
              "position Player=3.000 0.000 -2.000\nposition Player=0.000 0.000 0.000\n");
    const Result r = run("call Player Animator.SetTrigger");
    EXPECT_EQ(r.code, 0) << "an entry point's argument may be left out";
    EXPECT_EQ(run("call \"Canvas/Go Button\" Button.click now").code, 2) << "click takes no argument";
}

TEST_F(ActionCommandsTest, PrefsAreWrittenFlushedAndPrintedSorted) {
    // Set before the first script, because the session reads config_ when it is created.
    config_.prefsFile = dir_ / "prefs.json";
    // The later write replaces 3 with -4, and asking for a missing key prints "absent" without
    // failing the script.
    EXPECT_EQ(
        output("pref set level 3\npref set-string name \"Ana Luisa\"\npref set level -4\n"
               "pref get level\npref get missing\npref dump\nexpect pref level -4\nexpect pref name \"Ana Luisa\""),
        "pref level=-4\npref missing absent\npref level=-4\npref name=Ana Luisa\n");
    session_.reset();
    EXPECT_EQ(output("pref dump"), "pref level=-4\npref name=Ana Luisa\n") << "flushed to the file";
    session_.reset();
    // The new session starts from an empty store, although the file held two entries.
    config_.freshPrefs = true;
    EXPECT_EQ(output("pref dump"), "");
}

TEST_F(ActionCommandsTest, DeviceAndClockCommands) {
    output("device language ChineseSimplified\ndevice screen 800 600\nclock set 1000.5\nframes 60\nclock zone -180");
    EXPECT_EQ(engine().device().systemLanguage, engine::SystemLanguage::ChineseSimplified);
    EXPECT_EQ(engine().device().screenWidth, 800);
    EXPECT_EQ(engine().device().screenHeight, 600);
    // 60 frames are one second: 1000.5 + 1 = 1001.5. The zone changes only the offset, not this
    // value.
    EXPECT_NEAR(engine().clock().nowSeconds(), 1001.5, 1e-3) << "frames move the wall clock";
    EXPECT_EQ(engine().clock().utcOffsetMinutes(), -180);
    // Adds one day in seconds: 1001.5 + 86400 = 87401.5.
    output("clock advance 86400");
    EXPECT_NEAR(engine().clock().nowSeconds(), 87401.5, 1e-3);
}

TEST_F(ActionCommandsTest, EventsLogAndSoundsPrintOnceAndExpectOnlyLooks) {
    output("load T");
    sdk::AppEvents::logAppEvent("EventLevelStart");
    // Removes the lines logged while loading. The event recorded just before survives, as events
    // are kept apart from the log.
    engine().log().clearCaptured();
    engine().log().warning("ads: no fill");
    engine().log().debug("menu: shown");
    engine().audio().trace("one-shot", "acWin");
    // The expects leave the entries in place and the first prints use them up. "print log ads:"
    // shows only the matching line, yet the later "print log" does not bring up "menu: shown"
    // either.
    EXPECT_EQ(output("expect event EventLevelStart\nexpect no-event EventLevelFailed\nexpect log ads:\n"
                     "expect sound one-shot acWin\nprint events\nprint log ads:\nprint sounds\n"
                     "print events\nprint log\nprint sounds"),
              "event EventLevelStart\nlog warning ads: no fill\nsound one-shot acWin\n");
    EXPECT_EQ(run("expect event EventLevelStart").code, 1) << "consumed by the print";
}

}  // namespace
