#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/render/Color.h"

// How a ghost looks while the hide-ghost help makes it harmless: pale and see-through, its
// radar ring gone, so that a child can see the ghosts cannot catch it. Looks only: what a
// ghost does stays with CopController and the player's contact rule.
class GhostLook : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> radar;
    engine::Color harmlessColor{0.7f, 0.9f, 1.0f, 0.45f};

    static void describe(engine::TypeBuilder<GhostLook>& t);

protected:
    void started() override;
    void frame() override;

private:
    void show(bool harmless);

    engine::Color bodyColor_, bodyAccent_, radarColor_;
    bool harmless_ = false;
    // The preferences' revision when the flag was last read; 0: not read yet.
    std::uint64_t flagRevision_ = 0;
};
