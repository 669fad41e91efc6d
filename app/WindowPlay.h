#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/core/Result.h"

class GameSession;

namespace desktop {
class GameWindow;
class DesktopPages;
}  // namespace desktop

// The game in a desktop window: either played by hand at real frame times, or driven
// by a script whose fixed frames are drawn as they run.
class WindowPlay {
public:
    // Whether a window can be opened on this machine, or why not.
    static engine::Result<void> available();

    // Throws std::runtime_error with the reason when no window opens. With a placement
    // file the window opens where it was left, and is saved there when it closes.
    explicit WindowPlay(GameSession& session, std::filesystem::path placementFile = {});
    WindowPlay(const WindowPlay&) = delete;
    WindowPlay& operator=(const WindowPlay&) = delete;
    ~WindowPlay();

    // Boots the game and plays until the window is closed. Returns the exit code.
    int play();
    // One turn of hand play: events, then a frame drawn unless the window is minimised
    // or hidden. False once the window has been closed.
    bool playFrame();
    // The device language from the desktop's locale (`read` stands for getenv). Hand
    // play does this itself; scripts keep the driver's language.
    void useDesktopLanguage(const std::function<const char*(const char*)>& read);
    // Draws every frame a script runs and offers the script's `screenshot` command.
    void attachToScript();

private:
    void openWebViews();
    void restorePlacement();
    void savePlacement();
    bool screenshot(const std::string& file);

    GameSession& session_;
    std::filesystem::path placementFile_;
    std::unique_ptr<desktop::GameWindow> window_;
    // Pages over the window, opened with the first one; without GTK they stay headless.
    std::unique_ptr<desktop::DesktopPages> webViews_;
};
