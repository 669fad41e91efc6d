#include "Quat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float normalizedDegrees(float d) {
    // fmod gives back any value under a full turn unchanged; most are.
    if (!(std::fabs(d) < 360.0f)) d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Keep values like 359.99998 from printing as a near-full turn.
    if (d > 359.9995f) d = 0.0f;
    return d;
}
}  // namespace

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    const Vec3 a = axis.normalized();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

// The product of the three turns about y, x and z, written out: every level of a maze
// turns its ghosts this way every frame.
Quat Quat::fromEuler(Vec3 degrees) {
    const float hx = degrees.x * kDegToRad * 0.5f;
    const float hy = degrees.y * kDegToRad * 0.5f;
    const float hz = degrees.z * kDegToRad * 0.5f;
    const float sx = std::sin(hx), cx = std::cos(hx);
    const float sy = std::sin(hy), cy = std::cos(hy);
    const float sz = std::sin(hz), cz = std::cos(hz);
    return {cz * cy * sx + cx * sy * sz, cz * cx * sy - cy * sx * sz, cy * cx * sz - sx * sy * cz,
            cy * cx * cz + sx * sy * sz};
}

Quat Quat::lookRotation(Vec3 forward) {
    if (forward.y == 0.0f) return yawTowards(forward.x, forward.z);
    // As forward.normalized(), whose zero is the only result shorter than a half.
    const float length = forward.length();
    if (!(length > 1e-6f)) return identity();
    const Vec3 f = forward / length;
    // A tilt too small to tell from level ground.
    if (f.y == 0.0f) return levelTurn(f.x, f.z);
    const float yaw = std::atan2(f.x, f.z) * kRadToDeg;
    const float horizontal = std::sqrt(f.x * f.x + f.z * f.z);
    const float pitch = -std::atan2(f.y, horizontal) * kRadToDeg;
    return fromEuler({pitch, yaw, 0.0f});
}

Quat Quat::yawTowards(float x, float z) {
    // As lookRotation's length of {x, 0, z}: the zero adds nothing.
    const float squared = x * x + z * z;
    // A unit direction, as a follower's nearly always is: the root of either square is
    // exactly 1, so the root and the divisions would change nothing.
    if (squared == 1.0f || squared == Vec3::kJustOverOne) return levelTurn(x, z);
    const float length = std::sqrt(squared);
    if (!(length > 1e-6f)) return identity();
    return levelTurn(x / length, z / length);
}

// No trigonometry: the cosine and sine of half the turn are as (1 + cos, sin) of the whole,
// or, facing back, where those vanish, as (sin, 1 - cos). w stays >= 0, as in the turn by
// Euler angles.
Quat Quat::levelTurn(float fx, float fz) {
    if (fz > -0.5f) {
        const float w = 1.0f + fz;
        const float n = std::sqrt(fx * fx + w * w);
        return {0.0f, fx / n, 0.0f, w / n};
    }
    const float side = 1.0f - fz;
    const float n = std::sqrt(fx * fx + side * side);
    return {0.0f, std::copysign(side, fx) / n, 0.0f, std::fabs(fx) / n};
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosAngle = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (cosAngle < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosAngle = -cosAngle;
    }
    float wa = 1.0f - t, wb = t;
    // Nearly the same rotation: a straight blend is exact enough and never divides by zero.
    if (cosAngle < 0.9995f) {
        const float angle = std::acos(cosAngle);
        const float s = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    Quat q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return len > 0.0f ? Quat{q.x / len, q.y / len, q.z / len, q.w / len} : identity();
}

Vec3 Quat::rotate(Vec3 v) const {
    const Vec3 u{x, y, z};
    const Vec3 t = u.cross(v) * 2.0f;
    return v + t * w + u.cross(t);
}

// Inverse of fromEuler's y * x * z order. Near a quarter turn about x, yaw and roll
// share one axis and the turn is given to yaw.
bool Quat::nearGimbalLock(float sinX) { return std::fabs(sinX) >= 0.9999f; }
float Quat::sinPitch() const { return 2.0f * (w * x - y * z); }

float Quat::yaw() const {
    const float radians = nearGimbalLock(sinPitch())
                              ? std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z))
                              : std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    return normalizedDegrees(radians * kRadToDeg);
}

Vec3 Quat::eulerAngles() const {
    const float sinX = sinPitch();
    float ex = 0.0f;
    float ez = 0.0f;
    if (nearGimbalLock(sinX)) {
        ex = std::copysign(90.0f, sinX);
    } else {
        ex = std::asin(sinX) * kRadToDeg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
    }
    return {normalizedDegrees(ex), yaw(), normalizedDegrees(ez)};
}

}  // namespace engine
