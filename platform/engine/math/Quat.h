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
    // lookRotation({x, 0, z}) without the general case: the turn about the vertical axis
    // alone, for what walks on level ground and turns every frame.
    static Quat yawTowards(float x, float z);
    // Spherical interpolation along the shorter arc; t is clamped to 0..1.
    static Quat slerp(Quat a, Quat b, float t);

    // In the header: a transform with a parent multiplies every time it is turned or read anew.
    constexpr Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 rotate(Vec3 v) const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Vec3 eulerAngles() const;
    // eulerAngles().y alone: the turn about the vertical axis.
    float yaw() const;
    bool operator==(const Quat&) const = default;

private:
    // The turn about y that faces +z along the unit level direction (fx, 0, fz).
    static Quat levelTurn(float fx, float fz);
    static bool nearGimbalLock(float sinX);
    float sinPitch() const;
};

}  // namespace engine
