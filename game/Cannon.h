#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/math/Vec3.h"

// A floor plate that sends its block out to a target and back home, a fixed step per
// frame. A block that starts level with the target on x travels along z.
class Cannon : public engine::Behaviour {
public:
    static constexpr float kStep = 0.075f;

    engine::Ref<engine::GameObject> CannonObj;
    engine::Ref<engine::GameObject> Target;
    bool DoIt = false;
    bool ReachIndex = false;
    engine::Vec3 firstPos;
    bool ApproximatelyInZ = false;

    static void describe(engine::TypeBuilder<Cannon>& t);

protected:
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;

private:
    void goOut(engine::Transform& block, engine::Vec3 target);
    void comeBack(engine::Transform& block);
};
