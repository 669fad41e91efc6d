#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// The hum of a laser beam: it loops exactly while the beam is shown.
class RayoSound : public engine::Behaviour {
public:
    static void describe(engine::TypeBuilder<RayoSound>& t);

protected:
    void enabled() override;
    void disabled() override;
};
