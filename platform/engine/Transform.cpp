/*
 * Keeps a local pose and works out world values from it through the parent chain. A local setter
 * that really changes something marks this transform and everything below it stale; recompute()
 * then rebuilds the world values from the parent's and stamps them with a new version. The world
 * setters convert into the parent's space and go through the local setters, so they share the same
 * change test and marking.
 */
#include "Transform.h"

#include <bit>
#include <cstdint>

#include "GameObject.h"

namespace engine {

namespace {
// Bitwise, so that a value that is not a number, or a zero's sign, counts as a change too,
// and writing back the same value leaves the kept world values alone.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool sameBits(Vec3 a, Vec3 b) { return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z); }
bool sameBits(Quat a, Quat b) {
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z) && sameBits(a.w, b.w);
}

// One sequence for every transform, so that a version is never reused, even by an
// object created where a destroyed one lived.
std::uint64_t nextVersion() {
    // Counting begins at 1, which leaves 0 free to mean "not computed yet".
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

const Transform* Transform::parentTransform() const {
    const GameObject* parent = owner_.parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

// Scale is multiplied axis by axis down the chain, so it is only approximate under a rotated,
// unevenly scaled parent. The kept yaw belongs to the old rotation and is dropped here.
const Transform::World& Transform::recompute() const {
    const Transform* p = parentTransform();
    world_.position = p != nullptr ? p->transformPoint(local_.position) : local_.position;
    world_.rotation = p != nullptr ? p->world().rotation * local_.rotation : local_.rotation;
    world_.scale = p != nullptr ? p->world().scale.scaled(local_.scale) : local_.scale;
    world_.yawKnown = false;
    world_.version = nextVersion();
    stale_ = false;
    return world_;
}

void Transform::markStale() {
    // Stopping here relies on everything below a stale transform being stale too. recompute()
    // keeps to that by reading the parent's world values before it clears its own flag.
    if (stale_) return;
    stale_ = true;
    for (const auto& child : owner_.children()) child->transform().markStale();
}

void Transform::setLocalPosition(Vec3 local) {
    if (sameBits(local, local_.position)) return;
    local_.position = local;
    markStale();
}

void Transform::setLocalRotation(Quat local) {
    if (sameBits(local, local_.rotation)) return;
    local_.rotation = local;
    markStale();
}

void Transform::setLocalScale(Vec3 local) {
    if (sameBits(local, local_.scale)) return;
    local_.scale = local;
    markStale();
}

Vec3 Transform::position() const { return world().position; }
Quat Transform::rotation() const { return world().rotation; }
Vec3 Transform::lossyScale() const { return world().scale; }
std::uint64_t Transform::worldVersion() const { return world().version; }

float Transform::yaw() const {
    const World& w = world();
    if (!w.yawKnown) {
        world_.yaw = w.rotation.yaw();
        world_.yawKnown = true;
    }
    return world_.yaw;
}

// Scale, then turn, then shift, then the same in each parent. With scale 2, no turn and position
// (5,0,0), the point (1,0,0) becomes (7,0,0).
Vec3 Transform::transformPoint(Vec3 local) const {
    const Vec3 inParent = local_.rotation.rotate(local.scaled(local_.scale)) + local_.position;
    const Transform* p = parentTransform();
    return p != nullptr ? p->transformPoint(inParent) : inParent;
}

// Undoes transformPoint() in reverse, outermost parent first: in that example 7 - 5 = 2, and 2 / 2
// = 1.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Transform* p = parentTransform();
    const Vec3 inParent = p != nullptr ? p->inverseTransformPoint(world) : world;
    const Vec3 unrotated = local_.rotation.inverse().rotate(inParent - local_.position);
    // An axis scaled to zero has lost its coordinate, so it gives 0 instead of an infinity.
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, local_.scale.x), safeDiv(unrotated.y, local_.scale.y),
            safeDiv(unrotated.z, local_.scale.z)};
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parentTransform();
    setLocalPosition(p != nullptr ? p->inverseTransformPoint(world) : world);
}

void Transform::setRotation(Quat world) {
    const Transform* p = parentTransform();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    setLocalRotation(p != nullptr ? p->rotation().inverse() * world : world);
}

}  // namespace engine
