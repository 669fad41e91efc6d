#include "Transform.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine/core/GameObject.h"

namespace engine {

namespace {
// Bitwise, so that a value that is not a number, or a zero's sign, counts as a change too,
// and writing back the same value leaves the kept world values alone.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool sameBits(Vec3 a, Vec3 b) { return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z); }
bool sameBits(Quat a, Quat b) {
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z) && sameBits(a.w, b.w);
}

// `p * q` for a `p` that turns nothing (1 and three zeros of either sign), rounded as
// Quat::operator* rounds it, without its products: a term with a zero factor is a zero, of
// the sign of its factors' signs, and changes only a sum that is zero itself, which is then
// -0 when every term is. Most objects sit under an unturned parent.
bool turnsNothing(const Quat& p) { return p.w == 1.0f && p.x == 0.0f && p.y == 0.0f && p.z == 0.0f; }
bool finite(const Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
float withZeroTerms(float v, bool a, bool b, bool c) {
    if (v != 0.0f) return v;
    return std::signbit(v) && a && b && c ? -0.0f : 0.0f;
}
Quat timesNothing(const Quat& p, const Quat& q) {
    // Whether each zero term is -0: a product's sign, flipped where the term is taken away.
    auto neg = [](float a, float b) { return std::signbit(a) != std::signbit(b); };
    auto negTaken = [&](float a, float b) { return !neg(a, b); };
    return {withZeroTerms(q.x, neg(p.x, q.w), neg(p.y, q.z), negTaken(p.z, q.y)),
            withZeroTerms(q.y, negTaken(p.x, q.z), neg(p.y, q.w), neg(p.z, q.x)),
            withZeroTerms(q.z, neg(p.x, q.y), negTaken(p.y, q.x), neg(p.z, q.w)),
            withZeroTerms(q.w, negTaken(p.x, q.x), negTaken(p.y, q.y), negTaken(p.z, q.z))};
}
Quat product(const Quat& p, const Quat& q) { return turnsNothing(p) && finite(q) ? timesNothing(p, q) : p * q; }

// The columns of the rotation's matrix, each scaled: the same products Quat::rotate makes.
void scaledColumns(const Quat& q, Vec3 s, Vec3 (&out)[3]) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    out[0] = Vec3{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)} * s.x;
    out[1] = Vec3{2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)} * s.y;
    out[2] = Vec3{2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)} * s.z;
}

// One sequence for every transform, so that a version is never reused, even by an
// object created where a destroyed one lived.
std::uint64_t nextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

std::uint64_t& scaleWriteCount() {
    static std::uint64_t count = 0;
    return count;
}

std::uint64_t& watchedLocalCount() {
    static std::uint64_t count = 0;
    return count;
}

std::uint64_t& watchedWorldCount() {
    static std::uint64_t count = 0;
    return count;
}
}  // namespace

std::uint64_t Transform::scaleWrites() { return scaleWriteCount(); }
std::uint64_t Transform::watchedLocalWrites() { return watchedLocalCount(); }
std::uint64_t Transform::watchedWorldChanges() { return watchedWorldCount(); }

const Transform* Transform::parentTransform() const {
    const GameObject* parent = owner_.parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

const Transform::World& Transform::recompute() const {
    const Transform* p = parentTransform();
    const World* pw = p != nullptr ? &p->withAxes() : nullptr;
    if (pw != nullptr) {
        world_.position = pw->apply(local_.position);
        world_.scale = pw->scale.scaled(local_.scale);
    } else {
        world_.position = local_.position;
        world_.scale = local_.scale;
    }
    recomputeRotation(pw);
    world_.axesKnown = false;
    world_.inverseKnown = false;
    world_.version = nextVersion();
    stale_ = false;
    return world_;
}

// Most moves leave the rotation as it was: the product, and the yaw made from it, are kept
// while neither the local rotation nor the parent's world rotation changed.
void Transform::recomputeRotation(const World* parentWorld) const {
    const std::uint64_t parentVersion = parentWorld != nullptr ? parentWorld->rotationVersion : 0;
    if (!rotationChanged_ && parentVersion == parentRotationVersion_) return;
    world_.rotation = parentWorld != nullptr ? product(parentWorld->rotation, local_.rotation) : local_.rotation;
    rotationChanged_ = false;
    parentRotationVersion_ = parentVersion;
    world_.rotationVersion = nextVersion();
    world_.yawKnown = false;
}

const Transform::World& Transform::withAxes() const {
    const World& w = world();
    if (w.axesKnown) return w;
    Vec3 own[3];
    scaledColumns(local_.rotation, local_.scale, own);
    const Transform* p = parentTransform();
    const World* pw = p != nullptr ? &p->withAxes() : nullptr;
    for (int i = 0; i < 3; ++i) world_.axis[i] = pw != nullptr ? pw->turn(own[i]) : own[i];
    world_.axesKnown = true;
    return world_;
}

const Transform::World& Transform::withInverse() const {
    const World& w = withAxes();
    if (w.inverseKnown) return w;
    const Vec3(&a)[3] = w.axis;
    const Vec3 across = a[1].cross(a[2]);
    const float det = a[0].dot(across);
    const float scale = 1.0f / det;
    world_.invertible = det != 0.0f && std::isfinite(scale);
    if (world_.invertible) {
        world_.inverse[0] = across * scale;
        world_.inverse[1] = a[2].cross(a[0]) * scale;
        world_.inverse[2] = a[0].cross(a[1]) * scale;
    }
    world_.inverseKnown = true;
    return world_;
}

void Transform::markStale() {
    if (stale_) return;
    stale_ = true;
    if (worldWatchers_ != 0) ++watchedWorldCount();
    for (const auto& child : owner_.children()) child->transform().markStale();
}

void Transform::localChanged() {
    ++localVersion_;
    if (localWatchers_ != 0) ++watchedLocalCount();
    markStale();
}

void Transform::parentChanged() {
    ++scaleWriteCount();
    rotationChanged_ = true;
    localChanged();
}

void Transform::setLocalPosition(Vec3 local) {
    if (sameBits(local, local_.position)) return;
    local_.position = local;
    localChanged();
}

void Transform::setLocalRotation(Quat local) {
    if (sameBits(local, local_.rotation)) return;
    local_.rotation = local;
    rotationChanged_ = true;
    localChanged();
}

void Transform::setLocalScale(Vec3 local) {
    if (sameBits(local, local_.scale)) return;
    local_.scale = local;
    ++scaleWriteCount();
    localChanged();
}

float Transform::yaw() const {
    const World& w = world();
    if (!w.yawKnown) {
        world_.yaw = w.rotation.yaw();
        world_.yawKnown = true;
    }
    return world_.yaw;
}

Vec3 Transform::transformPoint(Vec3 local) const { return withAxes().apply(local); }
Vec3 Transform::transformVector(Vec3 local) const { return withAxes().turn(local); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const World& w = withInverse();
    if (!w.invertible) return inverseThroughParents(world);
    const Vec3 d = world - w.position;
    return {w.inverse[0].dot(d), w.inverse[1].dot(d), w.inverse[2].dot(d)};
}

// A zero scale flattens an axis: what lies along it reads as 0.
Vec3 Transform::inverseThroughParents(Vec3 world) const {
    const Transform* p = parentTransform();
    const Vec3 inParent = p != nullptr ? p->inverseTransformPoint(world) : world;
    const Vec3 unrotated = local_.rotation.inverse().rotate(inParent - local_.position);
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
    setLocalRotation(p != nullptr ? product(p->rotation().inverse(), world) : world);
}

}  // namespace engine
