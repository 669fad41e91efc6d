#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// A floor switch: each entry by the player or a pushed object shows or hides its laser;
// an object tagged "Finish" toggles it one last time and switches the switch off.
class Laser : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> LaserObj;

    static void describe(engine::TypeBuilder<Laser>& t);

protected:
    void triggerEntered(engine::Collider& other) override;
};
