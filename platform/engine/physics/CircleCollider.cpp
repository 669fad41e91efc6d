#include "CircleCollider.h"

#include "platform/engine/data/TypeRegistry.h"

namespace engine {

void CircleCollider::describe(TypeBuilder<CircleCollider>& t) {
    t.field("isTrigger", &CircleCollider::isTrigger)
        .field("center", &CircleCollider::center)
        .field("meets", &CircleCollider::meets)
        .field("radius", &CircleCollider::radius);
}

Collider::Outline CircleCollider::outline() const { return {radius, radius, Form::Circle}; }

}  // namespace engine
