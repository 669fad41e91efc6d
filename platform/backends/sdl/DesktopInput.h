#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <set>
#include <vector>

#include "Letterbox.h"

namespace engine {
class Engine;
}  // namespace engine

namespace desktop {

// Turns window events into the engine's input. The left mouse button (and touch,
// which SDL reports as the mouse) is the primary pointer in canvas coordinates: the
// engine's UI turns a press and release on a button into a click, and a press outside
// the UI starts the "Movement" joystick's drag. The arrow keys, WASD and a gamepad's
// left stick drive the stick; every key reaches the engine by its SDL name ("Escape"
// is the device's back key). The gamepad's A button reads as "Return", B as "Escape".
class DesktopInput {
public:
    static constexpr float kStickDeadZone = 0.25f;

    explicit DesktopInput(engine::Engine& engine);
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;
    ~DesktopInput();

    // How window points map to canvas units for the pointer.
    void setPointerSpace(const Letterbox& box, float pixelsPerPointX, float pixelsPerPointY);
    void handle(const SDL_Event& event);
    // After a batch of events: the stick from the keys or the gamepad, if it changed.
    void finishEvents();

    bool quitRequested() const { return quit_; }
    // A short rumble on a connected gamepad; false when there is none that can.
    bool rumble(Uint32 milliseconds);

private:
    SDL_FPoint toCanvas(int x, int y) const;
    void pointer(const SDL_Event& event);
    void key(SDL_Keycode code, bool down);
    void padButton(const SDL_ControllerButtonEvent& event, bool down);
    void padAdded(int deviceIndex);
    void padRemoved(SDL_JoystickID id);
    void releaseAll();
    SDL_FPoint keyStick() const;
    SDL_FPoint padStick() const;
    bool held(SDL_Keycode a, SDL_Keycode b) const { return keys_.contains(a) || keys_.contains(b); }

    engine::Engine& engine_;
    Letterbox space_;
    float ratioX_ = 1.0f;
    float ratioY_ = 1.0f;
    std::set<SDL_Keycode> keys_;
    std::vector<SDL_GameController*> pads_;
    float padX_ = 0.0f;
    float padY_ = 0.0f;
    SDL_FPoint lastStick_{0.0f, 0.0f};
    bool quit_ = false;
};

}  // namespace desktop
