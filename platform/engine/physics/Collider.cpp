/*
 * Keeps the settings that colliders share and counts each write to them, per collider and over all
 * colliders, so that a reader can notice changes by comparing counts.
 */
#include "Collider.h"

#include "Body.h"
#include "PhysicsWorld.h"
#include "platform/engine/core/Engine.h"

namespace engine {

namespace {
std::uint64_t& writeCount() {
    static std::uint64_t count = 0;
    return count;
}
}  // namespace

std::uint64_t Collider::writes() { return writeCount(); }

void Collider::changed() {
    ++changes_;
    ++writeCount();
}

void Collider::setTrigger(bool trigger) {
    isTrigger_ = trigger;
    changed();
}

void Collider::setCenter(Vec3 center) {
    center_ = center;
    changed();
}

void Collider::setMeets(const std::vector<std::string>& tags) {
    meets_ = tags;
    changed();
}

Body* Collider::attachedBody() const {
    // Starts at the collider's own object and takes the nearest simulated body, passing over one
    // that is switched off.
    for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent())
        if (Body* body = o->getComponent<Body>(); body != nullptr && body->simulated()) return body;
    return nullptr;
}

void Collider::enabled() { engine().physics().add(*this); }
void Collider::disabled() { engine().physics().remove(*this); }

}  // namespace engine
