/*
 * Checks switching to the whole screen by key and putting the window at a given place, on the
 * display SDL reports. Changes are asked for by pushed key events or by place(), then pump() gives
 * them time to take effect, and the outcome is read from placement(), playArea() and
 * isFullscreen(). Reading without that wait could still show the old size or place.
 */
#include <SDL.h>

#include "WindowFixture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/input/Input.h"

namespace {

class DesktopWindowTest : public WindowFixture {
protected:
    // The modifier travels inside the event, so Alt+Enter needs no separate event for Alt.
    void key(SDL_Keycode code, bool down, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
        e.key.keysym.mod = mod;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Sends down and up before pumping, so the key is no longer held when the test looks.
    void press(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        key(code, true, mod);
        key(code, false, mod);
        pump();
    }
    // A window manager may take a moment to answer a change of size or place.
    void pump() {
        // Ten rounds of 10 ms wait at least a tenth of a second, whether or not the change came
        // sooner.
        for (int i = 0; i < 10; ++i) {
            window().pumpEvents();
            SDL_Delay(10);
        }
    }
};

TEST_F(DesktopWindowTest, F11AndAltEnterSwitchTheWholeScreenOnAndOffWithoutReachingTheGame) {
    const desktop::WindowPlacement windowed = window().placement();
    ASSERT_FALSE(windowed.fullscreen);
    SDL_Rect screen;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
    const struct {
        SDL_Keycode key;
        Uint16 mod;
    } toggles[] = {{SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}};
    for (const auto& t : toggles) {
        SCOPED_TRACE(SDL_GetKeyName(t.key));
        press(t.key, t.mod);
        EXPECT_TRUE(window().isFullscreen());
        EXPECT_GT(window().playArea().area.h, static_cast<float>(windowed.height));
        // What is saved while the screen is filled is the window to come back to.
        EXPECT_EQ(window().placement(),
                  (desktop::WindowPlacement{windowed.x, windowed.y, windowed.width, windowed.height, true}));
        press(t.key, t.mod);
        EXPECT_FALSE(window().isFullscreen());
        EXPECT_EQ(window().placement().width, windowed.width);
        EXPECT_EQ(window().placement().height, windowed.height);
        EXPECT_FALSE(engine().input().key("F11"));
        EXPECT_FALSE(engine().input().key("Return"));
    }
    // Enter alone is the game's.
    key(SDLK_RETURN, true);
    // Only the key-down was sent, so Return must still be held here.
    pump();
    EXPECT_FALSE(window().isFullscreen());
    EXPECT_TRUE(engine().input().key("Return"));
}

TEST_F(DesktopWindowTest, APlacementIsTakenOnlyWhereAScreenShowsIt) {
    const desktop::WindowPlacement wanted{37, 41, 450, 800, false};
    window().place(wanted);
    pump();
    EXPECT_EQ(window().placement(), wanted);
    EXPECT_NEAR(window().playArea().area.h, 800.0f, 1.0f);

    // Meant to lie beyond the screens: the request is refused as a whole, size included, and the
    // earlier placement stays.
    window().place({5000, 5000, 500, 800, false});
    pump();
    EXPECT_EQ(window().placement(), wanted);
    bool warned = false;
    for (const auto& line : engine().log().captured())
        warned = warned || line.text.find("is on no screen; the window stays where it opened") != std::string::npos;
    EXPECT_TRUE(warned);

    // Half off the screen's corner: moved wholly onto it.
    SDL_Rect screen;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &screen), 0);
    // Only a corner of 100 by 100 pixels would show. On a usable area of 1920 by 1080 at 0,0 the
    // window is asked to 1820,980 and must end at 1470,280, its size unchanged.
    window().place({screen.x + screen.w - 100, screen.y + screen.h - 100, 450, 800, false});
    pump();
    EXPECT_EQ(window().placement(),
              (desktop::WindowPlacement{screen.x + screen.w - 450, screen.y + screen.h - 800, 450, 800, false}));

    window().place({37, 41, 450, 800, true});
    pump();
    EXPECT_TRUE(window().isFullscreen());
}

}  // namespace
