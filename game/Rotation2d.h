#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// A constant spin about the object's own y and z axes, in degrees per second.
class Rotation2d : public engine::Behaviour {
public:
    float zRotation = 110.0f;
    float yRotation = 0.0f;

    static void describe(engine::TypeBuilder<Rotation2d>& t);

protected:
    void frame() override;
};
