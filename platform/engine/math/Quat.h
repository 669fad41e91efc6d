#pragma once

#include "Vec3.h"

namespace engine {

// A rotation. Euler angles are in degrees and applied z, then x, then y, so that
// authored rotations read the way level designers expect (yaw last).
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static Quat identity() { return {}; }
    static Quat fromEuler(Vec3 degrees);
    static Quat angleAxis(float degrees, Vec3 axis);
    // The rotation that turns +z onto `forward` (keeping +y up where possible).
    static Quat lookRotation(Vec3 forward);
    // Spherical interpolation along the shorter arc; t is clamped to 0..1.
    static Quat slerp(Quat a, Quat b, float t);

    Quat operator*(const Quat& o) const;
    Vec3 rotate(Vec3 v) const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Vec3 eulerAngles() const;
    // eulerAngles().y alone: the turn about the vertical axis.
    float yaw() const;
    bool operator==(const Quat&) const = default;

private:
    static bool nearGimbalLock(float sinX);
    float sinPitch() const;
};

}  // namespace engine
