/*
 * Accepts the calls of a physics world without simulating: steps and dispatch do nothing, added
 * colliders and bodies are not recorded, and a ray cast reports no hit.
 */
#include "PhysicsWorld.h"

#include "Body.h"
#include "Collider.h"

namespace engine {

// Filled in by the Box2D world.
struct PhysicsWorld::Impl {};

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) { (void)engine_; }
// Defined here because unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(float) {}
void PhysicsWorld::dispatch() {}
std::optional<RayHit> PhysicsWorld::rayCast(Vec3, Vec3, bool) const { return std::nullopt; }
void PhysicsWorld::add(Collider&) {}
void PhysicsWorld::remove(Collider&) {}
void PhysicsWorld::add(Body&) {}
void PhysicsWorld::remove(Body&) {}

}  // namespace engine
