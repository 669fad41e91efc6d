/*
 * Turns a pointer drag, or the engine's stick when there is no drag, into axes within the unit
 * circle. frame() starts and ends the drag and keeps its centre; rawAxes() picks the source, and
 * axes() limits it and applies the dead zone anew on each read.
 */
#include "Joystick.h"

#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/FieldCodec.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/UiElement.h"
#include "platform/engine/ui/UiSystem.h"

namespace controls {

using engine::Vec3;

namespace {
constexpr float kFallbackRadius = 100.0f;

float finiteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

// Depth first, an object before its children. One that has the name but no joystick, or is about
// to be destroyed, is passed over, yet its children are still searched.
Joystick* findIn(const engine::GameObject& object) {
    if (object.name() == Joystick::kMovement && !object.isDestroyPending())
        if (auto* stick = object.getComponent<Joystick>()) return stick;
    for (const auto& child : object.children())
        if (auto* stick = findIn(*child)) return stick;
    return nullptr;
}
}  // namespace

Joystick* Joystick::findMovement(const engine::Engine& engine) {
    for (const auto& root : engine.roots())
        if (auto* stick = findIn(*root)) return stick;
    return nullptr;
}

void Joystick::describe(engine::TypeBuilder<Joystick>& t) {
    t.field("radius", &Joystick::radius).field("deadZone", &Joystick::deadZone);
}

void Joystick::started() {
    // The negated comparison also catches NaN. The field keeps its bad value; usableRadius()
    // replaces it at each use.
    if (!(radius > 0.0f) || !std::isfinite(radius))
        engine().log().warning("Joystick on \"" + gameObject().path() + "\": radius " + engine::printFloat(radius) +
                               " is not a positive number; using " + engine::printFloat(kFallbackRadius));
}

float Joystick::usableRadius() const { return radius > 0.0f && std::isfinite(radius) ? radius : kFallbackRadius; }

// The joystick's own drawing may catch the pointer; a press on it still grabs the stick.
bool Joystick::pressMayStartDrag() const {
    const auto& p = engine().input().pointer();
    const engine::UiElement* hit = engine().ui().elementAt(p.x, p.y);
    return hit == nullptr || hit->gameObject().isWithin(gameObject());
}

void Joystick::frame() {
    const auto& p = engine().input().pointer();
    // The release comes first, so letting go and pressing again within one frame ends the old drag
    // and can start a new one at the new point.
    if (dragging_ && (!p.held || p.releasedThisFrame)) dragging_ = false;
    if (!dragging_ && p.held && p.pressedThisFrame && pressMayStartDrag()) {
        dragging_ = true;
        dragCentre_ = {finiteOrZero(p.x), finiteOrZero(p.y), 0.0f};
    }
}

// Switched off or hidden mid-drag, it must not resume a stale drag when it comes back.
void Joystick::disabled() { dragging_ = false; }

Vec3 Joystick::rawAxes() const {
    if (dragging_) {
        const auto& p = engine().input().pointer();
        const float r = usableRadius();
        // With radius 100 and centre (200, 300), a pointer at (230, 260) gives (0.3, 0.4): up on
        // the canvas is a smaller y, hence the minus.
        return {finiteOrZero((p.x - dragCentre_.x) / r), finiteOrZero(-(p.y - dragCentre_.y) / r), 0.0f};
    }
    const auto& input = engine().input();
    return {finiteOrZero(input.stickHorizontal()), finiteOrZero(input.stickVertical()), 0.0f};
}

Vec3 Joystick::axes() const {
    if (!isActiveAndEnabled()) return {};
    Vec3 a = rawAxes();
    const float length = a.length();
    // Keys give (1, 1) on a diagonal; a real stick cannot go past its rim.
    if (length > 1.0f) a = a / length;
    // What passes is not rescaled: with a dead zone of 0.2, a push of 0.25 reads 0.25.
    if (length < deadZone) return {};
    return a;
}

Vec3 Joystick::centre() const { return dragging() ? dragCentre_ : transform().position(); }

Vec3 Joystick::knob() const {
    const Vec3 a = axes();
    // The y is turned back to canvas direction. As axes() is limited, the knob stays within the
    // ring, and rests at the centre inside the dead zone.
    return centre() + Vec3{a.x, -a.y, 0.0f} * usableRadius();
}

}  // namespace controls
