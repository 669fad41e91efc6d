#pragma once

#include "game/LEVEL_TYPE.h"
#include "platform/engine/data/TemplateRef.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// One hand-built level: the template placed into the game scene and how it is played.
struct Level {
    engine::TemplateRef level;
    LEVEL_TYPE type = LEVEL_TYPE::NORMAL;

    static void describe(engine::RecordBuilder<Level>& r);
};
