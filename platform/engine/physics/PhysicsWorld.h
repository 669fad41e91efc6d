#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vec3.h"

namespace engine {

class Body;
class Collider;
class Engine;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    float fraction = 0.0f;  // along the ray, 0 at its start and 1 at its end
};

// The floor-plane simulation (Box2D): world x and z are Box2D's x and y; height is
// the transform's own. Trigger entries and solid contacts are collected during the
// step and delivered after it (dispatch()), so handlers may change the world.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // Pushes moved transforms into the simulation, advances it, writes bodies' poses back.
    void step(float dt);
    // Delivers this step's trigger entries and contact starts to both sides.
    void dispatch();

    // The nearest collider the segment crosses on the floor plane (solid ones only unless
    // asked); the hit's height is interpolated along the segment. Colliders switched on
    // since the last step are seen; moves of static ones count from the next step.
    std::optional<RayHit> rayCast(Vec3 from, Vec3 to, bool includeTriggers = false) const;

    // Moves the body's simulated pose to its transform now, not at the next step.
    void teleport(Body& body);

    // Called by the components themselves when they are switched on and off.
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Body& body);
    void remove(Body& body);

    // Box2D's angles turn from x towards z; a positive turn about y (Quat::angleAxis)
    // turns z towards x, so the two carry opposite signs. Rates convert the same way.
    static float toSimAngle(float degrees);
    static float toDegrees(float simAngle);

private:
    struct Impl;
    Engine& engine_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
