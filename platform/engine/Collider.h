#pragma once

#include "Component.h"
#include "TypeRegistry.h"
#include "Vec3.h"

namespace engine {

class Body;

// A shape on the floor plane, solid or a trigger. A collider moves with the body on
// its object or the nearest parent; without one it is static and follows its transform.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center;  // offset from the object's position, in its own space

    // The body this collider belongs to, if any.
    Body* attachedBody() const;

protected:
    void enabled() override;
    void disabled() override;

private:
    friend class PhysicsWorld;
    void* handle_ = nullptr;  // the simulation's own shape
};

// A box; size.x and size.z span the floor plane (size.y is kept for drawing).
class BoxCollider : public Collider {
public:
    Vec3 size{1.0f, 1.0f, 1.0f};
    static void describe(TypeBuilder<BoxCollider>& t);
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;
    static void describe(TypeBuilder<CircleCollider>& t);
};

}  // namespace engine
