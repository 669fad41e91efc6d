#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Vec3.h"

namespace engine {

class Body;

// A shape on the floor plane, solid or a trigger. A collider moves with the body on
// its object or the nearest parent; without one it is static and follows its transform.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center;  // offset from the object's position, in its own space
    // When not empty, this collider meets only colliders on objects with one of these tags,
    // and only they meet it: a radar that reacts to the player alone is never tested
    // against the walls it sweeps over.
    std::vector<std::string> meets;

    // The body this collider belongs to, if any: the nearest one, on this object or a
    // parent, that takes part in the simulation.
    Body* attachedBody() const;

protected:
    // The shape's extent on the floor plane before the object's scale.
    // Laid out to be returned in two registers, not through memory (a bool would be
    // written and read back as a byte): the physics reads it every step for every collider.
    enum class Form : std::uint32_t { Box, Circle };
    struct Outline {
        float halfX = 0.0f;  // a circle's radius
        float halfZ = 0.0f;
        Form form = Form::Box;
    };
    virtual Outline outline() const = 0;

    void enabled() override;
    void disabled() override;

private:
    friend class PhysicsWorld;
    friend class ShapeSync;
    void* handle_ = nullptr;  // the simulation's own shape
};

}  // namespace engine
