#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// A footstep: one of the footstep clips each time its object is shown.
class AudioStep : public engine::Behaviour {
public:
    static void describe(engine::TypeBuilder<AudioStep>& t);

protected:
    void enabled() override;
};
