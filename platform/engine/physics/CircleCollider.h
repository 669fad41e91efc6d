/*
 * A collider with a circular outline on the floor, whose one radius counts as a change when
 * written.
 */
#pragma once

#include "Collider.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {

class CircleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    static void describe(TypeBuilder<CircleCollider>& t);

protected:
    Outline outline() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
