#pragma once

#include <cstdint>

#include "Quat.h"
#include "Vec3.h"

namespace engine {

class GameObject;

// Position, rotation and scale of an object, local to its parent; world values
// are computed through the parent chain.
//
// World values are kept until this object's local values or a parent's world values
// change. The local fields are written directly (scene data, game code), so a read
// compares them with the ones the kept world values came from.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1.0f, 1.0f, 1.0f};

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::fromEuler(degrees)); }
    // The world turn about the vertical axis, eulerAngles().y.
    float yaw() const;
    Vec3 lossyScale() const;
    // Differs from the last value read whenever the world position, rotation or scale may
    // have changed, so that a reader can tell that nothing moved without comparing poses.
    std::uint64_t worldVersion() const;

    Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().rotate({0, 1, 0}); }

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
    void rotate(Vec3 eulerDegrees) { localRotation = localRotation * Quat::fromEuler(eulerDegrees); }

private:
    struct Local {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct World {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        std::uint64_t version = 0;  // 0: not computed yet
        float yaw = 0.0f;
        bool yawKnown = false;
    };

    const World& world() const;
    const World& recompute(const Transform* parent, std::uint64_t parentVersion) const;
    const Transform* parentTransform() const;

    GameObject& owner_;
    mutable World world_;
    // What world_ was computed from.
    mutable Local from_{};
    mutable const Transform* fromParent_ = nullptr;
    mutable std::uint64_t fromParentVersion_ = 0;
};

}  // namespace engine
