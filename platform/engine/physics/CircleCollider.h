#pragma once

#include "Collider.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {

class CircleCollider : public Collider {
public:
    float radius = 0.5f;
    static void describe(TypeBuilder<CircleCollider>& t);

protected:
    Outline outline() const override;
};

}  // namespace engine
