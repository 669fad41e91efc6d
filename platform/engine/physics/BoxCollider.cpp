/*
 * Registers a box's properties and derives its outline on the floor from its size.
 */
#include "BoxCollider.h"

#include "platform/engine/data/TypeRegistry.h"

namespace engine {

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    t.property("isTrigger", &BoxCollider::isTrigger, &BoxCollider::setTrigger)
        .property("center", &BoxCollider::center, &BoxCollider::setCenter)
        .property("meets", &BoxCollider::meets, &BoxCollider::setMeets)
        .property("size", &BoxCollider::size, &BoxCollider::setSize);
}

void BoxCollider::setSize(Vec3 size) {
    size_ = size;
    changed();
}

// Half extents: a size of {2, 5, 4} gives 1 by 2, whatever the height.
Collider::Outline BoxCollider::outline() const { return {size_.x * 0.5f, size_.z * 0.5f, Form::Box}; }

}  // namespace engine
