#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

// A footstep: one of the footstep clips each time its object is shown.
class AudioStep : public engine::Behaviour {
public:
    static void describe(engine::TypeBuilder<AudioStep>& t);

protected:
    void enabled() override;
};
