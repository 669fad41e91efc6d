#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistryFwd.h"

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
