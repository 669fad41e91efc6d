#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "platform/engine/core/Component.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/math/Quat.h"
#include "platform/engine/math/Vec3.h"

namespace engine {

enum class BodyType { Dynamic, Kinematic };
template <>
struct EnumNames<BodyType> {
    static constexpr std::array values{std::pair{BodyType::Dynamic, "Dynamic"},
                                       std::pair{BodyType::Kinematic, "Kinematic"}};
};

// A moving body on the floor plane. Dynamic bodies are moved by forces and contacts;
// kinematic ones only by their velocity (or by moving the transform), yet they still
// report trigger entries and contacts with everything, static colliders included.
// Velocities are in world units per second on x and z; angular velocity is degrees per
// second about the y axis, positive the way Quat::angleAxis(degrees, {0, 1, 0}) turns.
// Torque uses the same sign.
class Body : public Component {
public:
    // Settings: the simulation takes a written one at the next step.
    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    float mass() const { return mass_; }
    void setMass(float mass);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float damping);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool frozen);

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    void addForce(Vec3 force);
    void addTorque(float torque);
    float speed() const { return velocity().length(); }
    // Teleports the body (and its object) at once.
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    // Switched on and taking part in the simulation.
    bool simulated() const { return handle_ != nullptr; }

    static void describe(TypeBuilder<Body>& t);

protected:
    void enabled() override;
    void disabled() override;

private:
    friend class PhysicsWorld;
    friend class ShapeSync;
    friend class ContactEvents;
    void* handle_ = nullptr;  // the simulation's own body
    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 1.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    bool freezeRotation_ = false;
    bool settingsWritten_ = true;  // since they were last handed to the simulation
    // Kept while the body is out of the simulation, handed to it when it joins.
    Vec3 pendingVelocity_;
    float pendingAngular_ = 0.0f;
    // What the simulation last agreed with the transform on, to tell game code's own
    // moves (teleports) from the simulation's.
    Vec3 syncedPosition_;
    float syncedYaw_ = 0.0f;
    float writtenAngle_ = 0.0f;
    std::uint64_t syncedVersion_ = 0;  // of the transform, when the two last agreed
    // Where the simulation had the body (x, z) after the last teleport or write-back, while
    // the transform still holds it: a step that leaves it there has nothing to write back.
    float simX_ = 0.0f;
    float simZ_ = 0.0f;
    bool simHeld_ = false;
    bool warnedPose_ = false;
    // The settings last handed to the simulation, so that changed fields are noticed.
    struct Applied {
        BodyType bodyType = BodyType::Dynamic;
        float mass = 0.0f;
        float linearDamping = 0.0f;
        float angularDamping = 0.0f;
        bool freezeRotation = false;
        bool operator==(const Applied&) const = default;
    };
    Applied applied_;
    bool massDirty_ = true;
};

}  // namespace engine
