#pragma once

#include "platform/engine/data/TypeRegistryFwd.h"
#include "progress/TypePrize.h"

// One wheel sector: what it grants and its weight in percent units (relative to the others).
// `amount` is authored but no award reads it: every prize grants exactly one item.
struct Prize {
    TypePrize type = TypePrize::STICKER_A;
    float probability = 0.0f;
    int amount = 0;

    static void describe(engine::RecordBuilder<Prize>& r);
};
