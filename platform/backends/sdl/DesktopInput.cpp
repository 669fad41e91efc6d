/*
 * Translates SDL events into calls on the engine's input. handle() sorts each event: pointer
 * positions go through the letterbox given to setPointerSpace(), keys and pad buttons go out by
 * name, and stick axes are only stored. finishEvents() then makes one stick value from the held
 * keys and stored axes, so it has to follow the batch of events.
 */
#include "DesktopInput.h"

#include <SDL_hints.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/input/Input.h"

namespace desktop {

namespace {
constexpr Uint16 kRumbleStrength = 0xA000;

// A Sint16 reaches down to -32768, which divides to slightly less than -1; the clamp keeps the
// result in range.
float axisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

const char* padKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "Return";
        case SDL_CONTROLLER_BUTTON_B:
            return "Escape";
        default:
            return nullptr;
    }
}
}  // namespace

DesktopInput::DesktopInput(engine::Engine& engine) : engine_(engine) {
    // A finger on a touch screen arrives as the primary pointer, like the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
}

DesktopInput::~DesktopInput() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

void DesktopInput::setPointerSpace(const Letterbox& box, float pixelsPerPointX, float pixelsPerPointY) {
    space_ = box;
    // A ratio of zero would collapse every point onto one spot and a negative one would mirror it,
    // so 1 stands in.
    ratioX_ = pixelsPerPointX > 0.0f ? pixelsPerPointX : 1.0f;
    ratioY_ = pixelsPerPointY > 0.0f ? pixelsPerPointY : 1.0f;
}

SDL_FPoint DesktopInput::toCanvas(int x, int y) const {
    // SDL reports the mouse in window points while the letterbox works in pixels: with a ratio of
    // 2, point 100 becomes pixel 200 before the box maps it.
    return space_.toCanvas(static_cast<float>(x) * ratioX_, static_cast<float>(y) * ratioY_);
}

void DesktopInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            // Keys let go while the window was elsewhere would otherwise stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                releaseAll();
                engine_.input().focusLost();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            pointer(event);
            break;
        case SDL_KEYDOWN:
            // A held key sends further key-downs with a repeat count; only the first one is a
            // press.
            if (event.key.repeat == 0) key(event.key.keysym.sym, true);
            break;
        case SDL_KEYUP:
            key(event.key.keysym.sym, false);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            // SDL counts the fingers on the touch device that reported this one.
            engine_.input().setFingers(SDL_GetNumTouchFingers(event.tfinger.touchId));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            padAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            padRemoved(event.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) padX_ = axisValue(event.caxis.value);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) padY_ = axisValue(event.caxis.value);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            padButton(event.cbutton, true);
            break;
        case SDL_CONTROLLERBUTTONUP:
            padButton(event.cbutton, false);
            break;
        default:
            break;
    }
}

void DesktopInput::pointer(const SDL_Event& event) {
    auto& input = engine_.input();
    if (event.type == SDL_MOUSEMOTION) {
        const SDL_FPoint p = toCanvas(event.motion.x, event.motion.y);
        input.pointerMove(p.x, p.y);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const SDL_FPoint p = toCanvas(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        input.pointerDown(p.x, p.y);
    else
        input.pointerUp(p.x, p.y);
}

void DesktopInput::key(SDL_Keycode code, bool down) {
    const char* name = SDL_GetKeyName(code);
    if (down) {
        // Recorded before the name is checked, so the stick's held() test does not depend on SDL
        // having a name for the key.
        keys_.insert(code);
    } else {
        keys_.erase(code);
    }
    if (name == nullptr || *name == '\0') return;
    if (down) {
        engine_.input().keyDown(name);
    } else {
        engine_.input().keyUp(name);
    }
}

void DesktopInput::padButton(const SDL_ControllerButtonEvent& event, bool down) {
    const char* name = padKey(event.button);
    if (name == nullptr) return;
    if (down) {
        engine_.input().keyDown(name);
    } else {
        engine_.input().keyUp(name);
    }
}

void DesktopInput::padAdded(int deviceIndex) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) pads_.push_back(pad);
}

void DesktopInput::padRemoved(SDL_JoystickID id) {
    std::erase_if(pads_, [&](SDL_GameController* pad) {
        // SDL announces a removed pad by its instance id, not by the device index that opened it,
        // so each open pad is asked for its id.
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != id) return false;
        SDL_GameControllerClose(pad);
        return true;
    });
    // No pad is left to send a centring event, so a stick tilted at unplugging would otherwise
    // stay tilted.
    if (pads_.empty()) padX_ = padY_ = 0.0f;
}

void DesktopInput::releaseAll() {
    // key() erases from keys_, so the loop walks a copy; erasing from the set being walked would
    // invalidate its iterator.
    for (SDL_Keycode code : std::set<SDL_Keycode>(keys_)) key(code, false);
    auto& input = engine_.input();
    if (input.pointer().held) input.pointerUp(input.pointer().x, input.pointer().y);
}

SDL_FPoint DesktopInput::keyStick() const {
    // Opposite keys cancel out: right and left together give 1 - 1 = 0.
    const float h = static_cast<float>(held(SDLK_RIGHT, SDLK_d)) - static_cast<float>(held(SDLK_LEFT, SDLK_a));
    const float v = static_cast<float>(held(SDLK_UP, SDLK_w)) - static_cast<float>(held(SDLK_DOWN, SDLK_s));
    return {h, v};
}

SDL_FPoint DesktopInput::padStick() const {
    // The dead zone is round: axes of 0.2 and 0.2 have a length of about 0.28 and pass, though
    // either alone would not.
    if (std::hypot(padX_, padY_) < kStickDeadZone) return {0.0f, 0.0f};
    // The pad's y grows downwards; the stick's vertical axis points up.
    return {padX_, -padY_};
}

void DesktopInput::finishEvents() {
    SDL_FPoint stick = keyStick();
    // Keys win over the pad, which is asked only when they give no direction, also when opposite
    // keys cancel out.
    if (stick.x == 0.0f && stick.y == 0.0f) stick = padStick();
    // Only changes are passed on, so that a stick set by a script is not undone by idle keys.
    if (stick.x == lastStick_.x && stick.y == lastStick_.y) return;
    lastStick_ = stick;
    engine_.input().setStick(stick.x, stick.y);
}

bool DesktopInput::rumble(Uint32 milliseconds) {
    // SDL returns 0 on success, so the first pad that accepts the rumble ends the search.
    for (SDL_GameController* pad : pads_)
        if (SDL_GameControllerRumble(pad, kRumbleStrength, kRumbleStrength, milliseconds) == 0) return true;
    return false;
}

}  // namespace desktop
