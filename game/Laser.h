#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistryFwd.h"

// A floor switch: each entry by the player or a pushed object shows or hides its laser;
// an object tagged "Finish" toggles it one last time and switches the switch off.
class Laser : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> LaserObj;

    static void describe(engine::TypeBuilder<Laser>& t);

protected:
    void triggerEntered(engine::Collider& other) override;
};
