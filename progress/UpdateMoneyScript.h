#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// A label on the same object that shows the coin balance.
class UpdateMoneyScript : public engine::Behaviour {
public:
    static void describe(engine::TypeBuilder<UpdateMoneyScript>& t);

protected:
    void frame() override;
};
