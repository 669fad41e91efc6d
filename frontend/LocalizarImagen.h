#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/render/Sprite.h"

// Shows the Spanish picture on a Spanish device and the English one everywhere else.
class LocalizarImagen : public engine::Behaviour {
public:
    engine::Sprite imIng;
    engine::Sprite imEsp;

    static void describe(engine::TypeBuilder<LocalizarImagen>& t);

protected:
    void created() override;
};
