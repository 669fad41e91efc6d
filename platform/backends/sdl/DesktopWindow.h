#pragma once

#include <SDL_rect.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "FramePacer.h"
#include "platform/backends/window/GameWindow.h"
#include "platform/engine/core/Result.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {
class Engine;
}

namespace desktop {

class DesktopInput;
class DrawTarget;
class SdlAudioOutput;
class SdlSession;
class SdlDevice;
class SpriteCache;
class TestAdOverlay;
class TextCache;
class UiRenderer;
class WorldRenderer;
struct Letterbox;

// The game's desktop window. It feeds the engine's input from the window's events,
// draws the running scene (the floor from above, then the canvases, then the sandbox
// SDKs' test ads), plays the sound
// through SDL_mixer, hooks the device services and paces frames at the rate the game
// requested. Portrait like the phone the game was made for: the window opens at the
// canvas's aspect, and when resized the play area keeps that aspect with bars beside it.
// F11 and Alt+Enter switch between the window and the whole screen; they do not reach the game.
class DesktopWindow : public GameWindow {
public:
    static constexpr int kDefaultHeight = 720;

    // Whether a window can be opened here: SDL's video starts, and on a display (an
    // offscreen or dummy video driver counts only when asked for by SDL_VIDEODRIVER); or
    // the reason not.
    static engine::Result<void> available();

    DesktopWindow(engine::Engine& engine, const std::string& title);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow() override;

    bool pumpEvents() override;
    bool suspended() const override { return suspended_; }
    void waitWhileSuspended() override;
    void draw() override;
    void paceFrame() override;
    float frameSeconds() override;
    bool screenshot(const std::string& pngPath) override;

    // The play area in window pixels: where the canvas and the floor are drawn.
    Letterbox playArea() const;
    ScreenArea playAreaOnScreen() const override;
    ScreenArea windowOnScreen() const override;
    WindowPlacement placement() const override;
    void place(const WindowPlacement& placement) override;
    bool isFullscreen() const;
    // F11 and Alt+Enter: the whole screen, or back to the window it was.
    void toggleFullscreen();
    SdlDevice& deviceServices() { return *device_; }
    // How many frames draw() has put on the screen: a frame like the one shown is not drawn.
    long framesShown() const { return framesShown_; }

private:
    static constexpr int kSuspendedWaitMs = 100;

    void render(bool dry = false);
    bool showsSameFrame();
    void updateScreenSize();
    void windowEvent(int what);
    void rememberWindowedFrame();
    // The usable area of the screen that shows enough of that frame to find the window.
    std::optional<SDL_Rect> screenShowing(const WindowPlacement& placement) const;
    ScreenArea onScreen(const SDL_FRect& pixels) const;

    engine::Engine& engine_;
    std::unique_ptr<SdlSession> session_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawTarget> draws_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<TestAdOverlay> ads_;
    std::unique_ptr<DesktopInput> input_;
    std::unique_ptr<SdlAudioOutput> audio_;
    std::unique_ptr<SdlDevice> device_;
    FramePacer pacer_;
    bool suspended_ = false;
    // The last frame the window had while not filling the screen, in screen points.
    WindowPlacement windowed_;
    // The frame on the screen, and whether it was the same as the one before it: a screen
    // that stands still is looked at before it is drawn, and drawn only when it changed.
    std::uint64_t shown_ = 0;
    bool still_ = false;
    // Set when the window's contents may be lost or stale (shown again, resized, uncovered).
    bool invalidated_ = true;
    FramePacer::Clock::time_point lastShown_;
    long framesShown_ = 0;
};

}  // namespace desktop
