#pragma once

#include <memory>

class GameSession;

namespace desktop {
class DesktopWindow;
}

// The game in a desktop window: either played by hand at real frame times, or driven
// by a script whose fixed frames are drawn as they run.
class WindowPlay {
public:
    // Whether a window can be opened on this machine.
    static bool available();

    explicit WindowPlay(GameSession& session);
    WindowPlay(const WindowPlay&) = delete;
    WindowPlay& operator=(const WindowPlay&) = delete;
    ~WindowPlay();

    // Boots the game and plays until the window is closed. Returns the exit code.
    int play();
    // Draws every frame a script runs and offers the script's `screenshot` command.
    void attachToScript();

private:
    GameSession& session_;
    std::unique_ptr<desktop::DesktopWindow> window_;
};
