#pragma once

#include <cmath>

namespace engine {

// A point or direction in world space. The floor is the x/z plane; y is height.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // The float after 1, whose square root rounds to 1.
    static constexpr float kJustOverOne = 0x1.000002p0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xIn, float yIn, float zIn) : x(xIn), y(yIn), z(zIn) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    constexpr Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    constexpr Vec3 scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    float length() const { return std::sqrt(dot(*this)); }
    Vec3 normalized() const {
        const float squared = dot(*this);
        // Already of unit length, as a direction turned into the world often is: both squares
        // have 1 for their root, and dividing by 1 changes nothing.
        if (squared == 1.0f || squared == kJustOverOne) return *this;
        const float len = std::sqrt(squared);
        return len > 1e-6f ? *this / len : Vec3{};
    }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // At most `maxDelta` from `current` towards `target`; exactly `target` once within reach.
    static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
        const Vec3 d = target - current;
        const float len = d.length();
        if (len <= maxDelta || len == 0.0f) return target;
        return current + d / len * maxDelta;
    }
};

inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace engine
