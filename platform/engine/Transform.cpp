#include "Transform.h"

#include "GameObject.h"

namespace engine {

const Transform* Transform::parentTransform() const {
    const GameObject* parent = owner_.parent();
    return parent != nullptr ? &parent->transform() : nullptr;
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

Vec3 Transform::position() const {
    const Transform* p = parentTransform();
    return p != nullptr ? p->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parentTransform();
    localPosition = p != nullptr ? p->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    const Transform* p = parentTransform();
    return p != nullptr ? p->rotation() * localRotation : localRotation;
}

void Transform::setRotation(Quat world) {
    const Transform* p = parentTransform();
    localRotation = p != nullptr ? p->rotation().inverse() * world : world;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parentTransform();
    return p != nullptr ? p->lossyScale().scaled(localScale) : localScale;
}

}  // namespace engine
