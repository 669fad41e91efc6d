#pragma once

#include <string>

#include "ScreenArea.h"
#include "WindowPlacement.h"

namespace desktop {

// The game's desktop window as the program sees it. The window and everything it draws
// and plays with live in a module of their own (WindowModule), so that a run without a
// window never loads them.
//
// A loop:  while (window.pumpEvents()) { engine.step(window.frameSeconds()); window.draw(); window.paceFrame(); }
class GameWindow {
public:
    virtual ~GameWindow() = default;

    // Feeds input; false once the user has closed the window.
    virtual bool pumpEvents() = 0;
    // Minimised or hidden: the game does not advance, as a phone app in the background.
    virtual bool suspended() const = 0;
    // While suspended: sleeps a short while before events are read again.
    virtual void waitWhileSuspended() = 0;
    // Draws the running scene and its UI, and shows it.
    virtual void draw() = 0;
    // Sleeps until the frame the game's requested frame rate allows has passed.
    virtual void paceFrame() = 0;
    // Real seconds since the previous call (clamped).
    virtual float frameSeconds() = 0;
    // A PNG of the window as draw() shows it.
    virtual bool screenshot(const std::string& pngPath) = 0;

    // The play area: where the canvas and the floor are drawn.
    virtual ScreenArea playAreaOnScreen() const = 0;
    virtual ScreenArea windowOnScreen() const = 0;

    // The window's frame as it would be saved: when it fills the screen, the windowed frame
    // it goes back to.
    virtual WindowPlacement placement() const = 0;
    // Puts the window there; a frame that no screen shows is not taken (with a log line).
    virtual void place(const WindowPlacement& placement) = 0;

protected:
    GameWindow() = default;
    GameWindow(const GameWindow&) = default;
    GameWindow& operator=(const GameWindow&) = default;
};

}  // namespace desktop
