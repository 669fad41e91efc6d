#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {

// Keys, the primary pointer and the virtual stick, as the backends (or the driver)
// feed them. Edges ("down this frame") last for one frame.
class Input {
public:
    struct Pointer {
        float x = 0.0f;
        float y = 0.0f;
        bool held = false;
        bool pressedThisFrame = false;
        bool releasedThisFrame = false;
    };

    void keyDown(std::string_view key);
    void keyUp(std::string_view key);
    bool key(std::string_view key) const { return held_.contains(std::string(key)); }
    bool keyPressed(std::string_view key) const { return pressed_.contains(std::string(key)); }
    bool keyReleased(std::string_view key) const { return released_.contains(std::string(key)); }

    void pointerDown(float x, float y);
    void pointerMove(float x, float y);
    void pointerUp(float x, float y);
    const Pointer& pointer() const { return pointer_; }

    // Fingers on a touch screen now (the first one also moves the pointer).
    void setFingers(int count) { fingers_ = count < 0 ? 0 : count; }
    int fingers() const { return fingers_; }

    // The stick that drives the on-screen joystick (keys, gamepad or the driver's axis command).
    void setStick(float horizontal, float vertical);
    float stickHorizontal() const { return stickH_; }
    float stickVertical() const { return stickV_; }

    // The app lost the user's attention (its window was left or hidden) this frame.
    void focusLost() { focusLost_ = true; }
    bool lostFocus() const { return focusLost_; }

    // Clears the edges; the engine calls it after every frame.
    void endFrame();

private:
    std::set<std::string, std::less<>> held_;
    std::set<std::string, std::less<>> pressed_;
    std::set<std::string, std::less<>> released_;
    Pointer pointer_;
    int fingers_ = 0;
    float stickH_ = 0.0f;
    float stickV_ = 0.0f;
    bool focusLost_ = false;
};

}  // namespace engine
