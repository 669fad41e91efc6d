#pragma once

#include <box2d/b2_math.h>

#include <cmath>

#include "platform/engine/math/Vec3.h"

namespace engine {

class GameObject;
class Log;

// Poses on the floor plane as the physics world's parts hand them to Box2D: world x and z
// are Box2D's x and y.
namespace simpose {

// Differences below these are the rounding of parent transforms, not a move by game code.
inline constexpr float kPositionTolerance = 1e-4f;
inline constexpr float kYawTolerance = 1e-3f;  // degrees

inline b2Vec2 onFloor(Vec3 v) { return {v.x, v.z}; }
inline bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

inline float wrappedDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
inline bool moved(Vec3 now, Vec3 before) {
    return std::fabs(now.x - before.x) > kPositionTolerance || std::fabs(now.z - before.z) > kPositionTolerance;
}
inline bool turned(float now, float before) { return std::fabs(wrappedDegrees(now - before)) > kYawTolerance; }

// Reports a pose that is not a number, once until a good one comes; false.
bool unusable(bool& warned, const GameObject& o, Log& log);

// Bad poses would poison Box2D's broad phase; such a move is skipped once reported.
inline bool usable(Vec3 p, float yaw, bool& warned, const GameObject& o, Log& log) {
    if (finite(p) && std::isfinite(yaw)) {
        warned = false;
        return true;
    }
    return unusable(warned, o, log);
}

}  // namespace simpose

}  // namespace engine
