#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TypeRegistryFwd.h"

// Shows the Spanish picture on a Spanish device and the English one everywhere else.
class LocalizarImagen : public engine::Behaviour {
public:
    engine::Sprite imIng;
    engine::Sprite imEsp;

    static void describe(engine::TypeBuilder<LocalizarImagen>& t);

protected:
    void created() override;
};
