/*
 * Registers a circle's properties and derives its outline from the radius.
 */
#include "CircleCollider.h"

#include "platform/engine/data/TypeRegistry.h"

namespace engine {

void CircleCollider::describe(TypeBuilder<CircleCollider>& t) {
    t.property("isTrigger", &CircleCollider::isTrigger, &CircleCollider::setTrigger)
        .property("center", &CircleCollider::center, &CircleCollider::setCenter)
        .property("meets", &CircleCollider::meets, &CircleCollider::setMeets)
        .property("radius", &CircleCollider::radius, &CircleCollider::setRadius);
}

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    changed();
}

// The radius fills both extents, so 0.5 reaches as far along x and z as a box of size 1.
Collider::Outline CircleCollider::outline() const { return {radius_, radius_, Form::Circle}; }

}  // namespace engine
