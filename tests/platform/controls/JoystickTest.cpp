/*
 * Checks how a joystick turns a hardware stick or a pointer drag into two axes and a push
 * distance. The fixture puts one joystick on a canvas, at rest at (200, 1700), and the tests feed
 * the engine's input and read the axes back. Pointer events are followed by a frame before
 * anything is read, while stick values are read at once. A drag takes precedence over the stick
 * until it is released or the joystick is switched off.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/controls/Joystick.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"

namespace {

using controls::Joystick;

class JoystickTest : public ControlsFixture {
protected:
    JoystickTest() {
        auto& canvas = engine().createObject("JoystickCanvas");
        canvas.addComponent<engine::Canvas>();
        movement = &engine().createObject("Movement", &canvas);
        movement->transform().setPosition({200, 1700, 0});
        stick = &movement->addComponent<Joystick>();
        frames(1);
    }

    // The push distance has to be the length of the axes as reported, after the rim and the dead
    // zone have been applied.
    void expectAxes(float h, float v, const char* why) {
        EXPECT_NEAR(stick->Horizontal(), h, 1e-4f) << why;
        EXPECT_NEAR(stick->Vertical(), v, 1e-4f) << why;
        EXPECT_NEAR(stick->pushDistance(), std::sqrt(h * h + v * v), 1e-4f) << why;
    }
    void press(float x, float y) {
        engine().input().pointerDown(x, y);
        frames(1);
    }
    void dragTo(float x, float y) {
        engine().input().pointerMove(x, y);
        frames(1);
    }

    engine::GameObject* movement = nullptr;
    Joystick* stick = nullptr;
};

TEST_F(JoystickTest, StickIsClampedToTheRimAndShortPushesFallInTheDeadZone) {
    struct Case {
        float h, v, deadZone, wantH, wantV;
    };
    // A stick at (1, 1) is 1.414 long, so scaling it back to length 1 gives 0.7071 on each axis.
    const float d = std::sqrt(0.5f);
    // A push outside the dead zone keeps its value: 0.3 with a zone of 0.2 stays 0.3 and is not
    // stretched to start from zero at the zone's edge.
    for (const Case& c : {Case{0.5f, 0, 0, 0.5f, 0}, Case{0, -1, 0, 0, -1}, Case{1, 1, 0, d, d}, Case{-1, 1, 0, -d, d},
                          Case{0.1f, 0, 0.2f, 0, 0}, Case{0.3f, 0, 0.2f, 0.3f, 0}, Case{0, 0, 0, 0, 0}}) {
        stick->deadZone = c.deadZone;
        engine().input().setStick(c.h, c.v);
        expectAxes(c.wantH, c.wantV, ("stick " + std::to_string(c.h) + " " + std::to_string(c.v)).c_str());
    }
}

TEST_F(JoystickTest, DragFromThePressPointGivesTheAxesUntilRelease) {
    stick->radius = 100;
    // Far from the resting place on purpose: the centre has to move to the press.
    press(500, 1000);
    EXPECT_TRUE(stick->dragging());
    EXPECT_EQ(stick->centre(), (engine::Vec3{500, 1000, 0}));
    expectAxes(0, 0, "pressed, not moved");

    // 50 right of the press and 50 above it, over a radius of 100, gives 0.5 on both axes.
    dragTo(550, 950);
    expectAxes(0.5f, 0.5f, "right and up on the screen (canvas y grows downwards)");
    EXPECT_NEAR(stick->knob().x, 550, 1e-3f);
    EXPECT_NEAR(stick->knob().y, 950, 1e-3f);

    // 400 below the press is four times the radius, so the push is cut to 1 and the knob stops at
    // 1000 + 100.
    dragTo(500, 1400);
    expectAxes(0, -1, "past the rim it stays at full push");
    EXPECT_NEAR(stick->knob().y, 1100, 1e-3f) << "the knob stays on the ring";

    // Left set through the release, so that the last check can tell the stick from a drag that has
    // ended.
    engine().input().setStick(1, 0);
    expectAxes(0, -1, "a drag under way wins over the stick");

    engine().input().pointerUp(500, 1400);
    frames(1);
    EXPECT_FALSE(stick->dragging());
    EXPECT_EQ(stick->centre(), (engine::Vec3{200, 1700, 0})) << "back at rest";
    expectAxes(1, 0, "released: the stick again");
}

TEST_F(JoystickTest, PressOnOtherUiDoesNotGrabTheStickButPressOnItsOwnImageDoes) {
    auto& button = engine().createObject("Pause", movement->parent());
    button.transform().setPosition({900, 100, 0});
    button.addComponent<engine::Image>();
    // A child of the joystick's object, unlike the button, which is its sibling on the same
    // canvas.
    auto& ring = engine().createObject("Ring", movement);
    ring.transform().setPosition({200, 1700, 0});
    ring.addComponent<engine::Image>();

    press(900, 100);
    dragTo(950, 100);
    EXPECT_FALSE(stick->dragging());
    expectAxes(0, 0, "a press on a button is the button's");
    engine().input().pointerUp(950, 100);
    frames(1);

    press(200, 1700);
    dragTo(250, 1700);
    EXPECT_TRUE(stick->dragging());
    expectAxes(0.5f, 0, "the joystick's own drawing does not block it");
}

TEST_F(JoystickTest, OffOrHiddenReadsZeroAndDropsTheDrag) {
    engine().input().setStick(1, 0);
    stick->setEnabled(false);
    expectAxes(0, 0, "switched off");
    stick->setEnabled(true);
    expectAxes(1, 0, "switched on again");

    movement->parent()->setActive(false);
    expectAxes(0, 0, "its canvas hidden");
    movement->parent()->setActive(true);
    expectAxes(1, 0, "shown again");

    // With the stick at zero, any push read from here on could only come from the drag.
    engine().input().setStick(0, 0);
    press(500, 1000);
    dragTo(600, 1000);
    stick->setEnabled(false);
    EXPECT_FALSE(stick->dragging());
    stick->setEnabled(true);
    // The pointer has not been lifted, so this frame would show a joystick that picked the old
    // press up again.
    frames(1);
    expectAxes(0, 0, "a drag cut off by switching off does not come back while the pointer is still down");
}

TEST_F(JoystickTest, UnusableRadiusIsReportedAndAFullPushStillWorks) {
    auto& other = engine().createObject("Other");
    auto& bad = other.addComponent<Joystick>();
    bad.radius = 0;
    frames(1);
    EXPECT_EQ(loggedCount(engine::LogLevel::Warning, "radius 0"), 1);
    press(500, 1000);
    // 500 upwards is a push far past any small radius, so it reads as exactly 1 even though
    // dividing by a radius of 0 would give no usable number.
    dragTo(500, 500);
    EXPECT_NEAR(bad.Vertical(), 1.0f, 1e-4f);
}

}  // namespace
