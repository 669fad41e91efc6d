#pragma once

#include <memory>
#include <string>

#include "FramePacer.h"

struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Window;

namespace engine {
class Engine;
}

namespace desktop {

class DesktopInput;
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
//
// A loop:  while (window.pumpEvents()) { engine.step(window.frameSeconds()); window.draw(); window.paceFrame(); }
class DesktopWindow {
public:
    static constexpr int kDefaultHeight = 720;

    // Whether a window can be opened here: SDL's video starts, and on a display (an
    // offscreen or dummy video driver counts only when asked for by SDL_VIDEODRIVER).
    static bool available();

    DesktopWindow(engine::Engine& engine, const std::string& title);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    // Feeds input; false once the user has closed the window.
    bool pumpEvents();
    // Minimised or hidden: the game does not advance, as a phone app in the background.
    bool suspended() const { return suspended_; }
    // While suspended: sleeps a short while before events are read again.
    void waitWhileSuspended();
    // Draws the running scene and its UI, and shows it.
    void draw();
    // Sleeps until the frame the game's requested frame rate allows has passed.
    void paceFrame();
    // Real seconds since the previous call (clamped).
    float frameSeconds();
    // A PNG of the window as draw() shows it.
    bool screenshot(const std::string& pngPath);

    // The play area in window pixels: where the canvas and the floor are drawn.
    Letterbox playArea() const;
    // The play area on the screen, in screen points, for windows of others kept over it.
    struct ScreenArea {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        double pixelsPerPoint = 1.0;
        bool shown = false;  // the window is neither hidden nor minimised
    };
    ScreenArea playAreaOnScreen() const;
    ScreenArea windowOnScreen() const;
    SdlDevice& deviceServices() { return *device_; }

private:
    static constexpr int kSuspendedWaitMs = 100;

    void render();
    void updateScreenSize();
    void windowEvent(int what);
    ScreenArea onScreen(const SDL_FRect& pixels) const;

    engine::Engine& engine_;
    std::unique_ptr<SdlSession> session_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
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
};

}  // namespace desktop
