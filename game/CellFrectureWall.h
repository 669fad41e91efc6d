#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// A crumbling wall or plank floor: the first time the player or a ghost enters its
// trigger, every piece (a child object) starts to fall and stops being solid half a
// second later.
class CellFrectureWall : public engine::Behaviour {
public:
    static constexpr double kSolidWhileFalling = 0.5;

    static void describe(engine::TypeBuilder<CellFrectureWall>& t);

protected:
    void triggerEntered(engine::Collider& other) override;

private:
    engine::Routine DropCollider(engine::Ref<engine::GameObject> piece);
};
