#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/math/Vec3.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace controls {

// The on-screen joystick (the scene names it "Movement"). It reads the engine's stick
// (keys, gamepad, the driver) and, for touch and mouse, a drag: a press outside the UI
// sets the centre, the offset from it over `radius` gives the axes, the release lets go.
// Axes lie in the unit circle, vertical up (canvas y grows downwards). Switched off
// (its enabled flag) or hidden, it reads 0 on both axes and no push.
class Joystick : public engine::Component {
public:
    static constexpr const char* kMovement = "Movement";

    // The scene's joystick named "Movement", shown or hidden (game code looks for it while
    // a pause hides it); nullptr when there is none.
    static Joystick* findMovement(const engine::Engine& engine);

    float radius = 100.0f;  // canvas units of a full push
    float deadZone = 0.0f;  // pushes shorter than this read as released

    float Horizontal() const { return axes().x; }
    float Vertical() const { return axes().y; }
    // How far it is pushed, 0..1.
    float pushDistance() const { return axes().length(); }

    bool dragging() const { return dragging_ && isActiveAndEnabled(); }
    // For drawing, in canvas coordinates: the ring's centre (the press point while
    // dragging, the object's own position otherwise) and the knob inside it.
    engine::Vec3 centre() const;
    engine::Vec3 knob() const;

    static void describe(engine::TypeBuilder<Joystick>& t);

protected:
    void started() override;
    void frame() override;
    void disabled() override;

private:
    // (horizontal, vertical, 0) after clamping and the dead zone.
    engine::Vec3 axes() const;
    engine::Vec3 rawAxes() const;
    float usableRadius() const;
    bool pressMayStartDrag() const;

    bool dragging_ = false;
    engine::Vec3 dragCentre_;
};

}  // namespace controls
