/*
 * Pushes mouse and key events into SDL's own queue and checks what the engine's input, a button
 * and the joystick make of them. An event counts once window().pumpEvents() has taken it in, and
 * the scene's components react in the frame after that, so tests of components push, pump and then
 * run frames(1), in that order. Mouse positions are window pixels, which is why canvas points go
 * through canvasPixel first.
 */
#include <SDL.h>

#include "WindowFixture.h"
#include "platform/controls/Joystick.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace {

class DesktopInputTest : public WindowFixture {
protected:
    // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative
    // number on error. A failed ASSERT leaves this helper but not the test that called it.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void mouse(Uint32 type, SDL_FPoint p) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the position has to go into the member that belongs to the
        // type. The casts drop fractions, which can move a point by just under one pixel.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(p.x);
            e.motion.y = static_cast<int>(p.y);
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = static_cast<int>(p.y);
        }
        push(e);
    }
    void key(SDL_Keycode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
        push(e);
    }
    // The radius of 100 canvas units makes the axes easy to predict: a drag of 60 units to the
    // right reads as 0.6.
    controls::Joystick& joystick() {
        auto& movement = at(&canvas(), "Movement", 540, 1500, 0);
        auto& stick = movement.addComponent<controls::Joystick>();
        stick.radius = 100.0f;
        return stick;
    }
};

TEST_F(DesktopInputTest, PointerArrivesInCanvasCoordinates) {
    canvas();
    mouse(SDL_MOUSEBUTTONDOWN, canvasPixel(270, 480));
    ASSERT_TRUE(window().pumpEvents());
    const auto& p = engine().input().pointer();
    EXPECT_TRUE(p.held);
    EXPECT_TRUE(p.pressedThisFrame);
    // Whole window pixels are the finest step a mouse event can carry. At a scale of 0.5, one of
    // them covers 2 canvas units.
    const float tolerance = 1.0f / window().playArea().scale() + 0.01f;  // one window pixel
    EXPECT_NEAR(p.x, 270.0f, tolerance);
    EXPECT_NEAR(p.y, 480.0f, tolerance);
}

TEST_F(DesktopInputTest, PressAndReleaseOnAButtonClicksItAndDoesNotGrabTheJoystick) {
    auto& stick = joystick();
    // Relies on joystick() having asked for the canvas already; the result of find is used without
    // a null check.
    auto& ui = *engine().find("Canvas");
    auto& image = at(&ui, "Play", 540, 400, 0).addComponent<engine::Image>();
    image.width = 400;
    image.height = 200;
    auto& button = image.gameObject().addComponent<engine::Button>();
    button.width = 400;
    button.height = 200;
    int clicks = 0;
    button.addListener([&] { ++clicks; });
    frames(1);

    mouse(SDL_MOUSEBUTTONDOWN, canvasPixel(540, 400));
    ASSERT_TRUE(window().pumpEvents());
    frames(1);
    EXPECT_FALSE(stick.dragging());
    // Let go 5 units away from the press but still inside the 400 by 200 button, so it counts as a
    // click.
    mouse(SDL_MOUSEBUTTONUP, canvasPixel(545, 405));
    ASSERT_TRUE(window().pumpEvents());
    frames(1);
    EXPECT_EQ(clicks, 1);
}

// Outside the UI a press places the stick's centre; the drag gives the axes.
TEST_F(DesktopInputTest, DragOutsideTheUiDrivesTheJoystick) {
    auto& stick = joystick();
    frames(1);
    const SDL_FPoint start = canvasPixel(300, 1200);
    mouse(SDL_MOUSEBUTTONDOWN, start);
    ASSERT_TRUE(window().pumpEvents());
    frames(1);
    ASSERT_TRUE(stick.dragging());
    const float pixelsPerUnit = window().playArea().scale();
    // Multiplying by the scale turns canvas units into window pixels. Window y grows downwards, so
    // moving up is a minus: 60 right and 30 up at radius 100 give 0.6 and 0.3.
    mouse(SDL_MOUSEMOTION, {start.x + 60.0f * pixelsPerUnit, start.y - 30.0f * pixelsPerUnit});
    ASSERT_TRUE(window().pumpEvents());
    frames(1);
    EXPECT_NEAR(stick.Horizontal(), 0.6f, 0.02f);
    EXPECT_NEAR(stick.Vertical(), 0.3f, 0.02f) << "up the screen is up";
    shoot();
    // The knob's position is in canvas units, so it needs canvasPixel before the picture can be
    // read there.
    const engine::Vec3 knob = stick.knob();
    EXPECT_GT(pixel(canvasPixel(knob.x, knob.y)).luma(), 150) << "the knob is drawn where it is";

    mouse(SDL_MOUSEBUTTONUP, {start.x, start.y});
    ASSERT_TRUE(window().pumpEvents());
    frames(1);
    EXPECT_FALSE(stick.dragging());
    EXPECT_EQ(stick.pushDistance(), 0.0f);
}

// Keys held down together and the axis values they must give. The stream operator lets GoogleTest
// print the name of a failing case instead of its raw bytes.
struct KeyCase {
    const char* name;
    std::vector<SDL_Keycode> keys;
    float horizontal;
    float vertical;
    friend std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.name; }
};

class KeyStickTest : public DesktopInputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyStickTest, ArrowsAndWasdDriveTheStick) {
    // All keys go down before the single pump, so a pair is judged as held together and not one
    // after the other.
    for (SDL_Keycode k : GetParam().keys) key(k, true);
    ASSERT_TRUE(window().pumpEvents());
    EXPECT_EQ(engine().input().stickHorizontal(), GetParam().horizontal);
    EXPECT_EQ(engine().input().stickVertical(), GetParam().vertical);
    for (SDL_Keycode k : GetParam().keys) key(k, false);
    ASSERT_TRUE(window().pumpEvents());
    EXPECT_EQ(engine().input().stickHorizontal(), 0.0f);
    EXPECT_EQ(engine().input().stickVertical(), 0.0f);
}

// A diagonal keeps both axes at a full 1 and is not shortened to length 1; opposite keys add up to
// 0. The lambda makes each name part of the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Keys, KeyStickTest,
                         ::testing::Values(KeyCase{"right", {SDLK_RIGHT}, 1, 0}, KeyCase{"a", {SDLK_a}, -1, 0},
                                           KeyCase{"w", {SDLK_w}, 0, 1}, KeyCase{"down", {SDLK_DOWN}, 0, -1},
                                           KeyCase{"diagonal", {SDLK_d, SDLK_UP}, 1, 1},
                                           KeyCase{"opposites", {SDLK_LEFT, SDLK_RIGHT}, 0, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// The stick has other sources than the keys: a pump without a key event must not write the keys' 0
// over the 0.5.
TEST_F(DesktopInputTest, AStickSetElsewhereIsKeptWhileNoKeyChanges) {
    engine().input().setStick(0.5f, 0.0f);
    ASSERT_TRUE(window().pumpEvents());
    EXPECT_EQ(engine().input().stickHorizontal(), 0.5f);
}

TEST_F(DesktopInputTest, EscapeIsTheBackKey) {
    key(SDLK_ESCAPE, true);
    ASSERT_TRUE(window().pumpEvents());
    EXPECT_TRUE(engine().input().keyPressed("Escape"));
    EXPECT_TRUE(engine().input().key("Escape"));
    // A frame lies between press and release, so that the two are seen in different frames.
    frames(1);
    key(SDLK_ESCAPE, false);
    ASSERT_TRUE(window().pumpEvents());
    EXPECT_TRUE(engine().input().keyReleased("Escape"));
}

TEST_F(DesktopInputTest, LosingFocusLetsGoOfHeldKeys) {
    key(SDLK_RIGHT, true);
    ASSERT_TRUE(window().pumpEvents());
    SDL_Event e{};
    // No key-up event is pushed: losing the focus must release the key and bring the stick back to
    // 0 by itself.
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
    ASSERT_TRUE(window().pumpEvents());
    EXPECT_FALSE(engine().input().key("Right"));
    EXPECT_EQ(engine().input().stickHorizontal(), 0.0f);
}

TEST_F(DesktopInputTest, ClosingTheWindowEndsTheLoop) {
    // This first pump shows that the loop would go on, so the false below comes from the quit
    // event.
    ASSERT_TRUE(window().pumpEvents());
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    EXPECT_FALSE(window().pumpEvents());
}

}  // namespace
