#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

class PlayerController;

// The keys the character carries, shown in the top bar: icon i is up while the
// character holds more than i keys.
class CarriedKeys : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> icons;

    static void describe(engine::TypeBuilder<CarriedKeys>& t);

protected:
    void frame() override;

private:
    engine::Ref<PlayerController> player_;
};
