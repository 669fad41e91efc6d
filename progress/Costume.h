#pragma once

#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/render/Sprite.h"
#include "progress/COSTUME_NAME.h"

// One authored look: which accessories it wears (by type) and the texture of the body.
struct Costume {
    COSTUME_NAME type = COSTUME_NAME::NORMAL;
    engine::Sprite matTexture;

    static void describe(engine::RecordBuilder<Costume>& r);
};
