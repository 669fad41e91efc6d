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
// change. Local values are written through their setters only, which drop the kept
// values of this object and everything below it, so a read of unchanged values costs
// nothing more than a flag test.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    const Vec3& localPosition() const { return local_.position; }
    void setLocalPosition(Vec3 local);
    const Quat& localRotation() const { return local_.rotation; }
    void setLocalRotation(Quat local);
    const Vec3& localScale() const { return local_.scale; }
    void setLocalScale(Vec3 local);

    Vec3 position() const { return world().position; }
    void setPosition(Vec3 world);
    Quat rotation() const { return world().rotation; }
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::fromEuler(degrees)); }
    // The world turn about the vertical axis, eulerAngles().y.
    float yaw() const;
    Vec3 lossyScale() const { return world().scale; }
    // Differs from the last value read whenever the world position, rotation or scale may
    // have changed, so that a reader can tell that nothing moved without comparing poses.
    std::uint64_t worldVersion() const { return world().version; }
    // Whether worldVersion() would differ from `version`, without computing the world values.
    bool changedSince(std::uint64_t version) const { return stale_ || world_.version != version; }
    // Differs whenever a local value was written with a new one or the object changed parent.
    std::uint64_t localVersion() const { return localVersion_; }
    // Counts, over every transform, the new local scales and the changes of parent: while it
    // stays the same, no world scale changed anywhere.
    static std::uint64_t scaleWrites();
    // For a reader that keeps something made from this transform, so that it can tell that
    // none of the transforms it watches changed without looking at each: while watched for
    // its local values, a new one counts in watchedLocalWrites(); while watched for its world
    // values, each time they may have changed (its own write or a parent's), once until they
    // are read again, counts in watchedWorldChanges().
    void watchLocal() { ++localWatchers_; }
    void unwatchLocal() { --localWatchers_; }
    void watchWorld() { ++worldWatchers_; }
    void unwatchWorld() { --worldWatchers_; }
    static std::uint64_t watchedLocalWrites();
    static std::uint64_t watchedWorldChanges();

    Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().rotate({0, 1, 0}); }

    Vec3 transformPoint(Vec3 local) const;
    // A local offset in world terms: turned and scaled, not moved.
    Vec3 transformVector(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
    void rotate(Vec3 eulerDegrees) { setLocalRotation(local_.rotation * Quat::fromEuler(eulerDegrees)); }

private:
    friend class Engine;
    friend class ObjectBuilder;

    struct Local {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1.0f, 1.0f, 1.0f};
    };
    struct World {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        // Where the local axes land, scale included: a point maps through them in one step
        // instead of through every parent. Made when first needed: most objects only have
        // their position read.
        Vec3 axis[3];
        // The rows of the axes' inverse, made when first needed.
        Vec3 inverse[3];
        std::uint64_t version = 0;
        // Differs whenever the world rotation's bits may have changed, so that what is made
        // from the rotation alone (the yaw, a child's rotation) outlives a move.
        std::uint64_t rotationVersion = 0;
        float yaw = 0.0f;
        bool yawKnown = false;
        bool axesKnown = false;
        bool inverseKnown = false;
        bool invertible = false;

        Vec3 turn(Vec3 v) const { return axis[0] * v.x + axis[1] * v.y + axis[2] * v.z; }
        Vec3 apply(Vec3 local) const { return position + turn(local); }
    };

    const World& world() const {
        if (!stale_) return world_;
        return recompute();
    }
    const World& recompute() const;
    void recomputeRotation(const World* parentWorld) const;
    const World& withAxes() const;
    const World& withInverse() const;
    // Point by point through the parents, for axes that cannot be inverted (a zero scale).
    Vec3 inverseThroughParents(Vec3 world) const;
    const Transform* parentTransform() const;
    // Kept world values below a stale transform are stale too, so the walk stops at the
    // first one already marked.
    void markStale();
    // The object was put under another parent.
    void parentChanged();
    void localChanged();

    GameObject& owner_;
    Local local_;
    std::uint64_t localVersion_ = 0;
    std::uint32_t localWatchers_ = 0;
    std::uint32_t worldWatchers_ = 0;
    mutable World world_;
    // The parent's rotation version the world rotation was last made from; a new local
    // rotation or parent makes it again whatever the versions say.
    mutable std::uint64_t parentRotationVersion_ = 0;
    mutable bool rotationChanged_ = true;
    mutable bool stale_ = true;
};

}  // namespace engine
