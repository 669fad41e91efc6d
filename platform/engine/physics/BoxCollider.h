#pragma once

#include "Collider.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/math/Vec3.h"

namespace engine {

// A box; size.x and size.z span the floor plane (size.y is kept for drawing).
class BoxCollider : public Collider {
public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 size);
    static void describe(TypeBuilder<BoxCollider>& t);

protected:
    Outline outline() const override;

private:
    Vec3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
