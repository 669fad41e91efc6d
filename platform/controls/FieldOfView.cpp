#include "FieldOfView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "ViewTarget.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/FieldCodec.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace controls {

using engine::Component;
using engine::GameObject;
using engine::Vec3;

namespace {
// A ray is cast again past a collider that does not block; bounded so that a crowd of
// see-through colliders cannot stall a check. Past the bound the target counts as hidden.
constexpr int kMaxRayPasses = 8;
// How far past a see-through collider's surface the next ray starts.
constexpr float kSkin = 1e-3f;
constexpr float kNearlyZero = 1e-5f;
// Frame times add up in float; a check due within this is taken now, not a frame late.
constexpr float kIntervalSlack = 1e-4f;

Vec3 flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

bool taggedAtOrAbove(const GameObject& object, const std::string& tag) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent())
        if (o->compareTag(tag)) return true;
    return false;
}

// An object's own colliders: on it, below it, or on one of its parents (a target drawn
// by a child of the object that carries the collider, a viewer inside its body).
bool belongsTo(const GameObject& colliderObject, const GameObject& target) {
    return colliderObject.isWithin(target) || target.isWithin(colliderObject);
}

float usable(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }
}  // namespace

void FieldOfView::describe(engine::TypeBuilder<FieldOfView>& t) {
    t.field("viewRadius", &FieldOfView::viewRadius)
        .field("viewAngle", &FieldOfView::viewAngle)
        .field("peripheralRadius", &FieldOfView::peripheralRadius)
        .field("checkInterval", &FieldOfView::checkInterval)
        .field("targetTag", &FieldOfView::targetTag)
        .field("obstacleTag", &FieldOfView::obstacleTag);
}

void FieldOfView::started() {
    auto warnIfNegative = [&](const char* name, float value) {
        if (std::isfinite(value) && value >= 0.0f) return;
        engine().log().warning("FieldOfView on \"" + gameObject().path() + "\": " + name + " " +
                               engine::printFloat(value) + " is not a number of zero or more; read as 0");
    };
    warnIfNegative("viewRadius", viewRadius);
    warnIfNegative("viewAngle", viewAngle);
    warnIfNegative("peripheralRadius", peripheralRadius);
    warnIfNegative("checkInterval", checkInterval);
}

void FieldOfView::frame() {
    const float interval = usable(checkInterval);
    sinceCheck_ += engine().time().deltaTime;
    if (checkedOnce_ && sinceCheck_ + kIntervalSlack < interval) return;
    sinceCheck_ = checkedOnce_ ? sinceCheck_ - interval : 0.0f;
    // A long frame does not turn into a burst of checks.
    if (sinceCheck_ < 0.0f || sinceCheck_ >= interval) sinceCheck_ = 0.0f;
    checkedOnce_ = true;
    check();
}

bool FieldOfView::sees(const ViewTarget& target) const {
    for (const Seen& s : seen_)
        if (const Component* c = s.target.get(); c != nullptr && dynamic_cast<const ViewTarget*>(c) == &target)
            return s.inView;
    return false;
}

void FieldOfView::check() {
    std::erase_if(seen_, [](const Seen& s) { return !s.target; });
    // Gathered first: a target's handler may show or hide objects while we go.
    std::vector<engine::Ref<Component>> targets;
    engine().visitShown([&](GameObject& o) {
        if (!targetTag.empty() && !o.compareTag(targetTag)) return true;
        for (Component* c : o.getComponents<Component>())
            if (c->isEnabled() && dynamic_cast<ViewTarget*>(c) != nullptr) targets.emplace_back(c);
        return true;
    });
    for (const auto& ref : targets)
        if (Component* c = ref.get(); c != nullptr && c->isActiveAndEnabled()) look(*c, dynamic_cast<ViewTarget&>(*c));
}

void FieldOfView::look(Component& target, ViewTarget& view) {
    const Vec3 offset = flat(target.transform().position() - transform().position());
    if (!inReach(offset)) return;
    const bool inView =
        (inCone(offset) || offset.length() <= usable(peripheralRadius)) && unobstructed(target.gameObject());
    if (Seen* s = record(target)) {
        if (s->inView == inView) return;
        s->inView = inView;
    } else {
        seen_.push_back({&target, inView});
    }
    tell(target, view, inView);
}

bool FieldOfView::inReach(Vec3 offset) const {
    return offset.length() <= std::max(usable(viewRadius), usable(peripheralRadius));
}

bool FieldOfView::inCone(Vec3 offset) const {
    const float distance = offset.length();
    if (distance > usable(viewRadius)) return false;
    if (distance < kNearlyZero) return true;
    const float angle = usable(viewAngle);
    if (angle >= 360.0f) return true;
    const Vec3 ahead = flat(transform().forward()).normalized();
    const float halfRadians = angle * 0.5f * std::numbers::pi_v<float> / 180.0f;
    return ahead.dot(offset / distance) >= std::cos(halfRadians);
}

bool FieldOfView::unobstructed(const GameObject& target) const {
    const Vec3 to = target.transform().position();
    Vec3 from = transform().position();
    const Vec3 way = flat(to - from).normalized();
    for (int pass = 0; pass < kMaxRayPasses; ++pass) {
        if (flat(to - from).dot(way) < kNearlyZero) return true;
        const auto hit = engine().physics().rayCast(from, to);
        if (!hit || hit->collider == nullptr) return true;
        if (belongsTo(hit->collider->gameObject(), target)) return true;
        if (blocks(*hit->collider)) return false;
        from = hit->point + way * kSkin;
    }
    return false;
}

bool FieldOfView::blocks(engine::Collider& collider) const {
    const GameObject& owner = collider.gameObject();
    if (belongsTo(owner, gameObject())) return false;
    return obstacleTag.empty() || taggedAtOrAbove(owner, obstacleTag);
}

void FieldOfView::tell(Component& target, ViewTarget& view, bool inView) {
    // One target's fault must not keep the others from being told.
    try {
        if (inView)
            view.OnFOVEnter();
        else
            view.OnFOVLeave();
    } catch (const std::exception& e) {
        engine().reportError("FieldOfView on \"" + gameObject().path() + "\": telling \"" + target.gameObject().path() +
                             "\" threw: " + e.what());
    }
}

FieldOfView::Seen* FieldOfView::record(const Component& target) {
    for (Seen& s : seen_)
        if (s.target.get() == &target) return &s;
    return nullptr;
}

}  // namespace controls
