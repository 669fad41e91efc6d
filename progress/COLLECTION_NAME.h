#pragma once

#include <array>
#include <utility>

#include "platform/engine/data/TypeRegistryFwd.h"

// The theme of a sticker collection; collection n belongs to costume n + 1.
enum class COLLECTION_NAME : int {
    PIJAMA = 0,
    WIZARD = 1,
    PIRATE = 2,
    ZOMBIE = 3,
    CAT = 4,
};

template <>
struct engine::EnumNames<COLLECTION_NAME> {
    static constexpr std::array values{
        std::pair{COLLECTION_NAME::PIJAMA, "PIJAMA"}, std::pair{COLLECTION_NAME::WIZARD, "WIZARD"},
        std::pair{COLLECTION_NAME::PIRATE, "PIRATE"}, std::pair{COLLECTION_NAME::ZOMBIE, "ZOMBIE"},
        std::pair{COLLECTION_NAME::CAT, "CAT"}};
};
