#include "Transform.h"

#include <cstring>

#include "GameObject.h"

namespace engine {

namespace {
// One sequence for every transform, so that a version is never reused, even by an
// object created where a destroyed one lived.
std::uint64_t nextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

const Transform* Transform::parentTransform() const {
    const GameObject* parent = owner_.parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

// Nearly every read finds the kept values still good; only a change pays for the chain.
inline const Transform::World& Transform::world() const {
    const Transform* p = parentTransform();
    const std::uint64_t parentVersion = p != nullptr ? p->world().version : 0;
    const Local now{localPosition, localRotation, localScale};
    // Bitwise, so that a value that is not a number, or a zero's sign, counts as a change too.
    if (world_.version != 0 && p == fromParent_ && parentVersion == fromParentVersion_ &&
        std::memcmp(&now, &from_, sizeof now) == 0)
        return world_;
    return recompute(p, parentVersion);
}

const Transform::World& Transform::recompute(const Transform* p, std::uint64_t parentVersion) const {
    from_ = {localPosition, localRotation, localScale};
    fromParent_ = p;
    fromParentVersion_ = parentVersion;
    world_.position = p != nullptr ? p->transformPoint(localPosition) : localPosition;
    world_.rotation = p != nullptr ? p->world_.rotation * localRotation : localRotation;
    world_.scale = p != nullptr ? p->world_.scale.scaled(localScale) : localScale;
    world_.yawKnown = false;
    world_.version = nextVersion();
    return world_;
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

Vec3 Transform::transformPoint(Vec3 local) const {
    const Vec3 inParent = localRotation.rotate(local.scaled(localScale)) + localPosition;
    const Transform* p = parentTransform();
    return p != nullptr ? p->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Transform* p = parentTransform();
    const Vec3 inParent = p != nullptr ? p->inverseTransformPoint(world) : world;
    const Vec3 unrotated = localRotation.inverse().rotate(inParent - localPosition);
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale.x), safeDiv(unrotated.y, localScale.y), safeDiv(unrotated.z, localScale.z)};
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parentTransform();
    localPosition = p != nullptr ? p->inverseTransformPoint(world) : world;
}

void Transform::setRotation(Quat world) {
    const Transform* p = parentTransform();
    localRotation = p != nullptr ? p->rotation().inverse() * world : world;
}

}  // namespace engine
