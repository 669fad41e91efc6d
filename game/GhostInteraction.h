#pragma once

#include "game/CopController.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// A ghost's body: hands laser hits to its ghost and knocks on doors.
class GhostInteraction : public engine::Behaviour {
public:
    engine::Ref<CopController> copController;

    static void describe(engine::TypeBuilder<GhostInteraction>& t);

protected:
    void started() override;
    void triggerEntered(engine::Collider& other) override;
    void contactBegan(engine::Collider& other) override;
};
