#include "BoxCollider.h"

#include "platform/engine/data/TypeRegistry.h"

namespace engine {

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    t.field("isTrigger", &BoxCollider::isTrigger)
        .field("center", &BoxCollider::center)
        .field("meets", &BoxCollider::meets)
        .field("size", &BoxCollider::size);
}

Collider::Outline BoxCollider::outline() const { return {size.x * 0.5f, size.z * 0.5f, Form::Box}; }

}  // namespace engine
