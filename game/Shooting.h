#pragma once

#include <array>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TemplateRef.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// A developer's laser tool: the keys Z, X, C and V fire beams 1 to 4 while held, and the
// primary pointer (a touch) fires beam 0, each from the muzzle with the beam sound.
class Shooting : public engine::Behaviour {
public:
    engine::TemplateRef Lazer, Lazer1, Lazer2, Lazer3, Lazer4;
    engine::Ref<engine::GameObject> ShootPoint;
    engine::Ref<engine::AudioSource> Beam;
    engine::Ref<engine::GameObject> SpawnedLazer, SpawnedLazer1, SpawnedLazer2, SpawnedLazer3, SpawnedLazer4;

    static void describe(engine::TypeBuilder<Shooting>& t);

protected:
    void started() override;
    void frame() override;

private:
    std::array<engine::Ref<engine::GameObject>*, 5> copies();
    void fire(engine::GameObject* copy);
    void cease(engine::GameObject* copy);
};
