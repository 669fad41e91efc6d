/*
 * Turns the object each frame by its rates times deltaTime, so the spin keeps its speed at any
 * frame rate.
 */
#include "game/Rotation2d.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"

void Rotation2d::describe(engine::TypeBuilder<Rotation2d>& t) {
    t.field("zRotation", &Rotation2d::zRotation).field("yRotation", &Rotation2d::yRotation);
}

void Rotation2d::frame() {
    const float dt = engine().time().deltaTime;
    transform().rotate({0.0f, yRotation * dt, zRotation * dt});
}
