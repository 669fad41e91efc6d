#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/render/Light.h"

// Lightning: the light's range rises by steps to a random peak near `maxRange`, thunder
// rolls, and the range falls back to `minRange`, over and over. One cycle starts when
// the object is created and another each time it is shown, so from the start two
// cycles share the light.
class LightsFlashEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Light> light;
    float maxRange = 0.0f;
    float minRange = 0.0f;
    bool isFlash = false;
    float randRange = 0.0f;

    static void describe(engine::TypeBuilder<LightsFlashEffect>& t);

protected:
    void created() override;
    void enabled() override;

private:
    engine::Routine Flashes();
    float briefPause();
};
