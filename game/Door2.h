#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// A sliding wardrobe or door: stepping into its trigger sends the moving part to the
// other mark, a fixed step per frame, with the wardrobe's start, move and end sounds.
class Door2 : public engine::Behaviour {
public:
    static constexpr float kStep = 0.1f;

    engine::Ref<engine::GameObject> Door2Obj;
    engine::Ref<engine::GameObject> transformOpen;
    engine::Ref<engine::GameObject> transformClose;
    bool move = false;
    bool moveToNew = true;

    static void describe(engine::TypeBuilder<Door2>& t);

protected:
    void frame() override;
    void triggerEntered(engine::Collider& other) override;
};
