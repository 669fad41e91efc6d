/*
 * Shakes an object with one coroutine that picks a waypoint, moves towards it a step per frame and
 * picks the next on arrival. The completed share of the duration feeds dampingAt, whose result
 * shrinks the waypoints, the tilt and the speed together. When it reaches zero the waypoint is the
 * origin itself, so the object walks home before the routine ends, and shaking can stay true a
 * little past the duration.
 */
#include "game/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// How strong the shake still is at `completion` (0..1): late and smooth at damping 0,
// early at damping 1.
float dampingAt(float completion, float dampingPercent) {
    // The exponent runs from 2 at damping 0 to 0.25 at damping 1. Halfway through the shake that
    // leaves (1 - 0.25)^3, about 0.42 of the strength, against about 0.004.
    const float exponent = 2.0f + (0.25f - 2.0f) * dampingPercent;
    return std::pow(1.0f - std::pow(clamp01(completion), exponent), 3.0f);
}
}  // namespace

// Takes no minimum speed: minSpeed keeps its default of 0 unless set afterwards.
CameraShake::Properties::Properties(float angleIn, float strengthIn, float speed, float durationIn, float noise,
                                    float damping, float rotation)
    : angle(angleIn),
      strength(strengthIn),
      maxSpeed(speed),
      duration(durationIn),
      noisePercent(clamp01(noise)),
      dampingPercent(clamp01(damping)),
      rotationPercent(clamp01(rotation)) {}

void CameraShake::Properties::describe(engine::RecordBuilder<Properties>& r) {
    r.field("angle", &Properties::angle)
        .field("strength", &Properties::strength)
        .field("maxSpeed", &Properties::maxSpeed)
        .field("minSpeed", &Properties::minSpeed)
        .field("duration", &Properties::duration)
        .field("noisePercent", &Properties::noisePercent)
        .field("dampingPercent", &Properties::dampingPercent)
        .field("rotationPercent", &Properties::rotationPercent);
}

void CameraShake::describe(engine::TypeBuilder<CameraShake>& t) { t.entry("StartShake", &CameraShake::StartShake); }

void CameraShake::StartShake(Properties properties) {
    // Two shakes at once would both write the position and rotation. A stopped one does not reach
    // its last line, so shaking_ stays true until the new shake ends.
    stopAllRoutines();
    // Settings from scene data are clamped as the constructor clamps them.
    properties.noisePercent = clamp01(properties.noisePercent);
    properties.dampingPercent = clamp01(properties.dampingPercent);
    properties.rotationPercent = clamp01(properties.rotationPercent);
    startRoutine(Shake(properties));
}

engine::Routine CameraShake::Shake(Properties p) {
    shaking_ = true;
    engine::Transform& t = transform();
    float completion = 0.0f, progress = 0.0f, distance = 0.0f, speed = 0.0f;
    // Half a turn is taken off because the first pass adds it back: an angle of 90 starts at -90
    // and, without noise, gives waypoints at 90, then 270.
    float direction = p.angle * kPi / 180.0f - kPi;
    engine::Vec3 waypoint, previous;
    engine::Quat targetRotation, previousRotation;
    bool first = true;
    // The distance is from the latest pick, so the loop ends only after a waypoint that coincides
    // with the object's position: normally the second pick of the origin, once the object has
    // arrived there. A strength of 0 on an object at rest ends after one frame.
    do {
        if (first || progress >= 1.0f) {
            first = false;
            const float damping = dampingAt(completion, p.dampingPercent);
            // Noise bends the half turn by at most 90 degrees either way at 1, and by 45 at 0.5.
            direction += kPi + (engine().random().randomFloat(0.0f, 1.0f) - 0.5f) * kPi * p.noisePercent;
            waypoint = engine::Vec3{std::cos(direction), std::sin(direction), 0.0f} * (p.strength * damping);
            previous = t.localPosition();
            distance = engine::Vec3::distance(previous, waypoint);
            // Normalized first, so the tilt depends on rotationPercent and damping but not on
            // strength: 0.5 at full damping value gives half of maxAngle, 5.
            const engine::Vec3 tilt =
                engine::Vec3{waypoint.y, waypoint.x, 0.0f}.normalized() * (p.rotationPercent * damping * maxAngle);
            targetRotation = engine::Quat::fromEuler(tilt);
            previousRotation = t.localRotation();
            speed = p.minSpeed + (p.maxSpeed - p.minSpeed) * damping;
            // With no minimum speed a late, weak waypoint far from the object would take
            // for ever to reach, and the object would hang short of its rest: each step
            // is quick enough to end with the shake, and the way home is taken at full speed.
            const float remaining = (1.0f - clamp01(completion)) * p.duration;
            // With 2 units to go and 0.2 seconds left, the speed is raised to at least 10.
            if (remaining > 0.0f) speed = std::max(speed, distance / remaining);
            if (damping <= 0.0f) speed = std::max(p.maxSpeed, p.minSpeed);
            progress = 0.0f;
        }
        const float dt = engine().time().deltaTime;
        // A duration of 0 completes the shake on its first step, without a division by zero.
        completion += p.duration > 0.0f ? dt / p.duration : 1.0f;
        // Progress is a share of the distance: 0.02 seconds at speed 10 over 2 units adds 0.1.
        // With no distance or no speed it jumps to the end, which also avoids dividing by zero.
        progress += distance > 0.0f && speed > 0.0f ? dt / distance * speed : 1.0f;
        const float step = clamp01(progress);
        t.setLocalPosition(engine::Vec3::lerp(previous, waypoint, step));
        t.setLocalRotation(engine::Quat::slerp(previousRotation, targetRotation, step));
        co_await engine::nextFrame();
    } while (distance > 0.0f);
    shaking_ = false;
}
