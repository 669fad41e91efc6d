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
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // Offset from the object's position, in its own space.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);
    // When not empty, this collider meets only colliders on objects with one of these tags,
    // and only they meet it: a radar that reacts to the player alone is never tested
    // against the walls it sweeps over.
    const std::vector<std::string>& meets() const { return meets_; }
    void setMeets(const std::vector<std::string>& tags);

    // The body this collider belongs to, if any: the nearest one, on this object or a
    // parent, that takes part in the simulation.
    Body* attachedBody() const;

protected:
    // The shape's extent on the floor plane before the object's scale.
    // Laid out to be returned in two registers, not through memory (a bool would be
    // written and read back as a byte).
    enum class Form : std::uint32_t { Box, Circle };
    struct Outline {
        float halfX = 0.0f;  // a circle's radius
        float halfZ = 0.0f;
        Form form = Form::Box;
    };
    virtual Outline outline() const = 0;
    // Every setter of what the shape is made from calls this, so that the simulation
    // looks again at this collider alone, and at none while no collider was written.
    void changed();

    void enabled() override;
    void disabled() override;

private:
    friend class PhysicsWorld;
    friend class ShapeSync;
    // Counts the writes to any collider.
    static std::uint64_t writes();

    bool isTrigger_ = false;
    Vec3 center_;
    std::vector<std::string> meets_;
    std::uint64_t changes_ = 0;  // this collider's writes
    void* handle_ = nullptr;     // the simulation's own shape
};

}  // namespace engine
