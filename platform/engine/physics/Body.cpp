/*
 * Connects a body's settings, velocities and pose to the Box2D body behind its handle. Settings
 * only land in fields and raise a flag for the next step, while velocities, forces and torques
 * reach Box2D at once if the handle is set. World x and z become Box2D's x and y, and height is
 * dropped. Without a handle, velocities wait in the pending fields, but forces and torques are
 * lost.
 */
#include "Body.h"

#include <box2d/box2d.h>

#include <cmath>

#include "PhysicsWorld.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/TypeRegistry.h"

namespace engine {

namespace {

b2Body* sim(void* handle) { return static_cast<b2Body*>(handle); }

// A value that is not a number would spread through the whole simulation.
bool rejected(const Body& body, Vec3 v, const char* what) {
    // Infinities are turned away too, and one bad component rejects the whole vector.
    if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return false;
    body.gameObject().engine().log().warning("physics: Body on \"" + body.gameObject().path() + "\" ignored a " + what +
                                             " that is not a number");
    return true;
}

}  // namespace

void Body::describe(TypeBuilder<Body>& t) {
    t.property("bodyType", &Body::bodyType, &Body::setBodyType)
        .property("mass", &Body::mass, &Body::setMass)
        .property("linearDamping", &Body::linearDamping, &Body::setLinearDamping)
        .property("angularDamping", &Body::angularDamping, &Body::setAngularDamping)
        .property("freezeRotation", &Body::freezeRotation, &Body::setFreezeRotation);
}

void Body::setBodyType(BodyType type) {
    bodyType_ = type;
    settingsWritten_ = true;
}

void Body::setMass(float mass) {
    mass_ = mass;
    settingsWritten_ = true;
}

void Body::setLinearDamping(float damping) {
    linearDamping_ = damping;
    settingsWritten_ = true;
}

void Body::setAngularDamping(float damping) {
    angularDamping_ = damping;
    settingsWritten_ = true;
}

void Body::setFreezeRotation(bool frozen) {
    freezeRotation_ = frozen;
    settingsWritten_ = true;
}

Vec3 Body::velocity() const {
    // The live value wins, since contacts and damping alter it after it was set.
    if (const b2Body* b = sim(handle_)) {
        const b2Vec2 v = b->GetLinearVelocity();
        return {v.x, 0.0f, v.y};
    }
    return pendingVelocity_;
}

void Body::setVelocity(Vec3 velocity) {
    if (rejected(*this, velocity, "velocity")) return;
    // Stored even while simulated, without height: {3, 5, 4} is kept as {3, 0, 4} and Box2D gets
    // (3, 4).
    pendingVelocity_ = {velocity.x, 0.0f, velocity.z};
    if (b2Body* b = sim(handle_)) b->SetLinearVelocity({velocity.x, velocity.z});
}

float Body::angularVelocity() const {
    if (const b2Body* b = sim(handle_)) return PhysicsWorld::toDegrees(b->GetAngularVelocity());
    return pendingAngular_;
}

void Body::setAngularVelocity(float degreesPerSecond) {
    if (rejected(*this, {degreesPerSecond, 0.0f, 0.0f}, "angular velocity")) return;
    // Box2D keeps turning a body of fixed rotation at whatever rate it was given.
    pendingAngular_ = freezeRotation_ ? 0.0f : degreesPerSecond;
    // Sends the stored value, not the argument, so that a frozen body gets 0.
    if (b2Body* b = sim(handle_)) b->SetAngularVelocity(PhysicsWorld::toSimAngle(pendingAngular_));
}

void Body::addForce(Vec3 force) {
    // The kinematic test comes first, so a bad force on such a body is dropped without a warning.
    if (bodyType_ == BodyType::Kinematic || rejected(*this, force, "force")) return;
    // The last argument wakes a sleeping body, which would otherwise ignore the force.
    if (b2Body* b = sim(handle_)) b->ApplyForceToCenter({force.x, force.z}, true);
}

void Body::addTorque(float torque) {
    if (bodyType_ == BodyType::Kinematic || freezeRotation_ || rejected(*this, {torque, 0.0f, 0.0f}, "torque")) return;
    // Box2D's turning sense is the opposite of ours (see PhysicsWorld::toSimAngle).
    if (b2Body* b = sim(handle_)) b->ApplyTorque(-torque, true);
}

void Body::setPosition(Vec3 position) {
    if (rejected(*this, position, "position")) return;
    // The transform goes first: teleport is handed only the body, so the new pose must already be
    // there.
    transform().setPosition(position);
    engine().physics().teleport(*this);
}

void Body::setRotation(Quat rotation) {
    transform().setRotation(rotation);
    engine().physics().teleport(*this);
}

void Body::enabled() { engine().physics().add(*this); }
void Body::disabled() { engine().physics().remove(*this); }

}  // namespace engine
