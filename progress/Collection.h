#pragma once

#include <string>
#include <vector>

#include "platform/engine/data/TypeRegistryFwd.h"
#include "progress/COLLECTION_NAME.h"
#include "progress/Sticker.h"

// One themed sticker collection, with its title in English (`name`) and Spanish (`nombre`).
struct Collection {
    COLLECTION_NAME type = COLLECTION_NAME::PIJAMA;
    std::string name;
    std::string nombre;
    std::vector<Sticker> stickers;

    static void describe(engine::RecordBuilder<Collection>& r);
};
