#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// A ghost's radar volume: it notices the player entering it, and holds the notice for a
// short while for the ghost to read.
class RadarInteractionController : public engine::Behaviour {
public:
    bool isPlayerDetected = false;

    static void describe(engine::TypeBuilder<RadarInteractionController>& t);

protected:
    void triggerEntered(engine::Collider& other) override;

private:
    static constexpr double kNoticeSeconds = 0.5;

    engine::Routine ForgetPlayer();
};
