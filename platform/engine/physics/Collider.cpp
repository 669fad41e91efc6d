#include "Collider.h"

#include "Body.h"
#include "PhysicsWorld.h"
#include "platform/engine/core/Engine.h"

namespace engine {

Body* Collider::attachedBody() const {
    for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent())
        if (Body* body = o->getComponent<Body>(); body != nullptr && body->simulated()) return body;
    return nullptr;
}

void Collider::enabled() { engine().physics().add(*this); }
void Collider::disabled() { engine().physics().remove(*this); }

}  // namespace engine
