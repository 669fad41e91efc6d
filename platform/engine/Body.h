#pragma once

#include "Component.h"
#include "Quat.h"
#include "TypeRegistry.h"
#include "Vec3.h"

namespace engine {

enum class BodyType { Dynamic, Kinematic };
template <>
struct EnumNames<BodyType> {
    static constexpr std::array values{std::pair{BodyType::Dynamic, "Dynamic"}, std::pair{BodyType::Kinematic, "Kinematic"}};
};

// A moving body on the floor plane. Dynamic bodies are moved by forces and contacts;
// kinematic ones only by their velocity (or by moving the transform), yet they still
// report trigger entries and contacts with everything, static colliders included.
// Velocities are in world units per second on x and z; angular velocity is degrees per
// second about the y axis.
class Body : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    bool freezeRotation = false;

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

    static void describe(TypeBuilder<Body>& t);

protected:
    void enabled() override;
    void disabled() override;

private:
    friend class PhysicsWorld;
    void* handle_ = nullptr;  // the simulation's own body
    Vec3 pendingVelocity_;
    float pendingAngular_ = 0.0f;
};

}  // namespace engine
